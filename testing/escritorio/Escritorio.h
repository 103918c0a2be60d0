#pragma once

#include <QImage>
#include <QList>
#include <QMargins>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QColor;
class QProcess;
struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's own name for its Display

// A real desktop for tests that must see what a player sees: a private X
// server (Xvfb) with a window manager (openbox) on it, programs started on
// that desktop, real input sent through the X test extension (xdotool), and
// the screen read back as a picture.
//
// The test program itself may run on any Qt platform (CTest runs it
// offscreen): it opens no window, it only starts and watches other programs.
// Every wait polls the X server until what it waits for is there, with a
// generous limit; no limit decides a pass on a slow machine by itself.
//
// Each desktop is a private session, as a login gives one: its own session
// bus (dbus-daemon), a 0700 XDG_RUNTIME_DIR, its own HOME with its XDG
// config, cache and data folders, all in a folder removed with the desktop.
// Its programs get no session setting of whoever runs the test: the test
// program's own environment is rebuilt from nothing at start-up
// (testing/entorno), and what a test sets in it on purpose (a theme, a bus
// of its own) passes on.
//
// Every helper (Xvfb, the bus, the window manager, and weston in
// TEscritorioWayland) writes a log of its own in the session folder and is
// watched: one that ends while starting is seen at once and started again,
// the retry told on the test's output with the end of its log; one that ends
// later is told there when the test fails.
//
// A missing tool (Xvfb, openbox, dbus-daemon, xdotool, xprop, xwininfo,
// import) is an error that Listo() reports: scripts/install-deps installs
// them all.

/// The desktop's key repeat: the first repeat of a held key after
/// AutorrepeticionRetardoMs, then one every AutorrepeticionIntervaloMs.
inline constexpr int AutorrepeticionRetardoMs = 250;
inline constexpr int AutorrepeticionIntervaloMs = 30;

/// What a tool said when run to its end.
struct TEjecucion {
    /// Ended by itself, in time, with exit code 0.
    bool Bien = false;
    QString Salida;  ///< its standard output, UTF-8
    QString Errores; ///< its standard error, UTF-8
};

/// Runs `programa` with `entorno` (the caller's environment plays no part)
/// and waits until it ends, `ms` at most: one still running then is killed
/// and the run is not Bien.
TEjecucion Ejecutar(const QProcessEnvironment& entorno, const QString& programa,
                    const QStringList& argumentos = {}, int ms = 20000);

/// A top-level window as the X server sees it.
struct TVentanaX {
    QString Id;     ///< X window id, decimal
    QString Titulo; ///< UTF-8 title
    QRect Marco;    ///< client area in root coordinates (without the frame)
    /// Taken in by the window manager (reparented into its frame), or a
    /// window it never frames (override-redirect): its place is its own.
    bool Enmarcada = true;
};

class TEscritorio {
public:
    /// Starts Xvfb on a free display with a 24-bit screen of `pantalla` and
    /// openbox on it, and waits until the window manager runs.
    explicit TEscritorio(QSize pantalla = {1280, 1024});
    /// Ends the programs started here, the window manager and the server;
    /// first saves the screen (GuardarSiFalla) when the current test failed.
    /// Virtual: a desktop with a compositor may be held as a plain desktop,
    /// and its compositor must end with it.
    virtual ~TEscritorio();
    TEscritorio(const TEscritorio&) = delete;
    TEscritorio& operator=(const TEscritorio&) = delete;

    bool Listo() const { return error_.isEmpty(); }
    QString Error() const { return error_; }
    /// ":N"
    QString Pantalla() const { return pantalla_; }
    /// The environment of a program of this desktop's session: its display,
    /// bus, runtime and home folders, over the test program's own environment.
    QProcessEnvironment Entorno() const;
    /// The session's XDG_RUNTIME_DIR.
    QString CarpetaRuntime() const;

    /// Starts `programa` on this desktop, its output forwarded to the test's.
    /// The process belongs to the desktop and ends with it, or earlier with
    /// Terminar().
    QProcess* Lanzar(const QString& programa, const QStringList& argumentos = {},
                     const QString& carpeta = {});
    /// As above, with an environment of the caller's (another display, say).
    QProcess* Lanzar(const QProcessEnvironment& entorno, const QString& programa,
                     const QStringList& argumentos = {}, const QString& carpeta = {});
    /// Ends a program started here, politely, then for good; its windows go
    /// with it.
    void Terminar(QProcess* programa);

    /// Runs one of the desktop's tools (xdotool, wmctrl, xprop...) on it, with
    /// Entorno(), and waits until it ends.
    TEjecucion Ejecutar(const QString& programa, const QStringList& argumentos = {}) const;

    /// Mapped (viewable) top-level windows that carry a title.
    QList<TVentanaX> Ventanas() const;
    /// The window titled `titulo` once the window manager has framed it and
    /// it stands still (the same place on two looks in a row): a click or a
    /// measurement made on it then lands where it stays.
    std::optional<TVentanaX> EsperarVentana(const QString& titulo, int ms = 15000) const;
    bool EsperarSinVentana(const QString& titulo, int ms = 15000) const;
    /// Number of mapped windows titled `titulo`.
    int Contar(const QString& titulo) const;
    /// Polls `condicion` until it holds; false when it still fails after `ms`.
    bool EsperarQue(const std::function<bool()>& condicion, int ms = 15000) const;
    /// Waits until the window shows a drawing on the screen: its client area
    /// is no longer of one colour, as the server leaves a window not yet
    /// painted.
    bool EsperarDibujada(const TVentanaX& ventana, int ms = 15000) const;
    /// Waits until the window manager gives the window the keyboard focus.
    bool EsperarActiva(const TVentanaX& ventana, int ms = 15000) const;

    // Real input. Key names are xdotool's: "Return", "space", "Left", "alt+j".
    void Clic(QPoint raiz, int boton = 1) const;
    /// Clicks at `punto` of the window's client area.
    void Clic(const TVentanaX& ventana, QPoint punto, int boton = 1) const;
    /// Moves the pointer to `raiz` and returns once the server has it there.
    void MoverPuntero(QPoint raiz) const;
    void TeclaAbajo(const QString& tecla) const;
    void TeclaArriba(const QString& tecla) const;
    void Tecla(const QString& tecla) const;
    void Escribir(const QString& texto) const;

    /// The whole screen.
    QImage Captura() const;
    /// Part of the screen, `area` in root coordinates, as a picture of that
    /// size: a look that polls a few pixels need not read the whole screen.
    QImage Captura(const QRect& area) const;
    /// The whole screen once `area` (root coordinates) has stopped changing:
    /// two looks 200 ms apart alike, polled for up to ten seconds.
    QImage CapturaQuieta(const QRect& area) const;
    /// Waits until `area` (root coordinates) differs from `antes`, a look at
    /// it from before the input that changes it, in at least `puntos` pixels
    /// (a text caret's blinking is no change), and has then stopped changing
    /// (two looks 200 ms apart alike). That look, or a null picture when none
    /// came in `ms`.
    QImage EsperarCambio(const QRect& area, const QImage& antes, int puntos = 400,
                         int ms = 15000) const;
    /// Saves a picture as `nombre`.png in $JUEGOS_CAPTURAS when that is set.
    void Guardar(const QImage& imagen, const QString& nombre) const;
    /// When the running Qt Test function has failed, saves the screen once
    /// per test row as `<program>-<function>[-<row>]`.png in $JUEGOS_CAPTURAS
    /// (CTest sets it to the build folder's capturas/). A test that keeps one
    /// desktop for several rows calls this from its cleanup(); a desktop that
    /// ends with its row does it by itself.
    void GuardarSiFalla() const;
    /// Lets the programs run for `ms` while this process keeps its events
    /// going: for a stimulus that lasts a while (a key held down), never to
    /// wait for a result, which EsperarQue() polls for.
    void Esperar(int ms) const;

    /// Values of a window property as xprop prints them, e.g. the atoms of
    /// "_NET_WM_ALLOWED_ACTIONS" or "_NET_WM_STATE"; empty when not set.
    QStringList Propiedad(const QString& id, const char* atomo) const;
    /// Asks the window manager to minimise (iconify) the window.
    bool Minimizar(const QString& id) const;
    /// True when the window is mapped and all its ancestors are.
    bool Visible(const QString& id) const;

protected:
    /// Starts a helper of the desktop, `nombre` its log's name in the session
    /// folder, and waits up to `ms` until `listo` holds, starting it again
    /// (`intentos` times in all) when it ends or does not get ready; each
    /// retry is told on the test's output. The process is watched after
    /// that: its end is told on the test's output as soon as it is seen, and
    /// again when the test fails. On failure, null, and the
    /// reason, with the end of its log, in `error`.
    std::unique_ptr<QProcess> Ayudante(const QString& nombre, const QString& programa,
                                       const QStringList& argumentos,
                                       const QProcessEnvironment& entorno,
                                       const std::function<bool(QProcess&)>& listo, int ms,
                                       int intentos, QString& error);
    /// The log of the helper `nombre` in the session folder.
    QString Registro(const QString& nombre) const;
    /// What the latest attempt of the helper `nombre` wrote to its log: the
    /// log gathers every attempt, each opened by a line of Ayudante's.
    QString RegistroDelIntento(const QString& nombre) const;
    /// What a helper's `listo` still waits for (set by it, e.g. "its X
    /// window"): named in the failure when the helper is not ready in time.
    QString esperando_;
    /// Ends a helper started by Ayudante(), which is then no longer watched.
    static void TerminarAyudante(QProcess* ayudante);

private:
    bool Iniciar(QSize pantalla);
    bool GestorListo();
    void ContarCaidos() const;
    void ContarProgramas() const;

    QString error_;
    QString pantalla_;
    int esperaMarco_ = 200; ///< ms the next window of GestorListo() waits to be framed
    QTemporaryDir sesion_;
    QString bus_;
    QStringList caidos_; ///< what each helper that ended while in use left in its log
    std::unique_ptr<QProcess> servidor_;
    std::unique_ptr<QProcess> servidorBus_;
    std::unique_ptr<QProcess> gestor_;
    std::vector<std::unique_ptr<QProcess>> programas_;
    mutable QString guardadoPara_; ///< the test row whose failure is saved
};

/// Watches the desktop's top-level windows through a connection of its own
/// to the X server. The watch is in force once the constructor returns (the
/// server has confirmed it), so nothing that happens afterwards is missed:
/// a test that counts what a key did counts from before the key.
class TEspiaVentanas {
public:
    explicit TEspiaVentanas(const TEscritorio& escritorio);
    ~TEspiaVentanas();
    TEspiaVentanas(const TEspiaVentanas&) = delete;
    TEspiaVentanas& operator=(const TEspiaVentanas&) = delete;

    bool Listo() const { return conexion_ != nullptr; }
    /// Watches the window itself too (an X window id, decimal): its own
    /// unmapping counts among Retiradas(), also when its frame stays.
    void Seguir(const QString& id);
    /// Windows the window manager has taken in (framed) since the watch
    /// began: every new box or window that was shown, once each.
    int Enmarcadas();
    /// Frames, and windows given to Seguir(), taken off the screen since the
    /// watch began (hidden, minimised or closed).
    int Retiradas();
    /// Both, in the order the server told them: 'E' for a window framed,
    /// 'R' for one taken off the screen.
    QString Orden();

private:
    void Leer();

    _XDisplay* conexion_ = nullptr;
    unsigned long raiz_ = 0;
    int enmarcadas_ = 0;
    int retiradas_ = 0;
    QString orden_;
};

/// The screen of the X display `pantalla` (":N") read through Xlib, the whole
/// of it or only `area` (root coordinates, cut to the screen), or a null
/// picture when the server cannot be read that way (not 24-bit TrueColor).
QImage CapturarPantallaX(const QString& pantalla, const QRect& area = {});

/// Whether the window manager of the X display `pantalla` frames a window
/// mapped now within `ms`: a throwaway window of 1x1 pixel is mapped, waited
/// on until it is reparented, and destroyed.
bool EnmarcaVentanasX(const QString& pantalla, int ms);

/// The frame the window manager of the X display `pantalla` has put around
/// the window `ventana`, as it tells in _NET_FRAME_EXTENTS; nothing before
/// it has framed it. Qt's own frame geometry may keep the empty margins it
/// read while the manager was still framing the window.
std::optional<QMargins> MargenesMarcoX(const QString& pantalla, unsigned long ventana);

/// The mapped (viewable) windows of the X display `pantalla` that carry a
/// title, each level of the window tree before the levels below it, read
/// through Xlib; nothing when the display cannot be opened.
std::optional<QList<TVentanaX>> VentanasX(const QString& pantalla);

/// WCAG 2.1 contrast ratio of two colours, 1 to 21.
double Contraste(const QColor& a, const QColor& b);
