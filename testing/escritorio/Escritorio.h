#pragma once

#include <QImage>
#include <QList>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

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
// A missing tool (Xvfb, openbox, xdotool, xprop, xwininfo, import) is an
// error that Listo() reports: scripts/install-deps installs them all.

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
    ~TEscritorio();
    TEscritorio(const TEscritorio&) = delete;
    TEscritorio& operator=(const TEscritorio&) = delete;

    bool Listo() const { return error_.isEmpty(); }
    QString Error() const { return error_; }
    /// ":N"
    QString Pantalla() const { return pantalla_; }
    /// The environment a program needs to open its windows here.
    QProcessEnvironment Entorno() const;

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

private:
    bool Iniciar(QSize pantalla);
    bool GestorListo() const;

    QString error_;
    QString pantalla_;
    std::unique_ptr<QProcess> servidor_;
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

private:
    void Leer();

    _XDisplay* conexion_ = nullptr;
    unsigned long raiz_ = 0;
    int enmarcadas_ = 0;
    int retiradas_ = 0;
};

/// The screen of the X display `pantalla` (":N") read through Xlib, the whole
/// of it or only `area` (root coordinates, cut to the screen), or a null
/// picture when the server cannot be read that way (not 24-bit TrueColor).
QImage CapturarPantallaX(const QString& pantalla, const QRect& area = {});

/// The mapped (viewable) windows of the X display `pantalla` that carry a
/// title, each level of the window tree before the levels below it, read
/// through Xlib; nothing when the display cannot be opened.
std::optional<QList<TVentanaX>> VentanasX(const QString& pantalla);

/// WCAG 2.1 contrast ratio of two colours, 1 to 21.
double Contraste(const QColor& a, const QColor& b);
