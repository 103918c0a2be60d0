#include "Wayland.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

// Milliseconds allowed to each of the two waits in IniciarWeston, first for the X window and then
// for the socket, so one attempt can spend twice this.
constexpr int Espera = 30000;

// Sleeps in short turns with Qt's events handled in between, so that the signals of running
// QProcess objects still arrive.
void Dormir(int ms) {
    QDeadlineTimer fin(ms);
    while (!fin.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

// The number after "nombre:" in xwininfo's text: "Width: 1180" gives 1180, and a minus sign is
// kept. An absent field gives 0, so the output of a failed xwininfo becomes an empty rectangle,
// which IniciarWeston takes as "not there yet".
int Campo(const QString& texto, const char* nombre) {
    const QRegularExpression patron(QString::fromLatin1(nombre) + QStringLiteral(":\\s*(-?\\d+)"));
    const auto encontrado = patron.match(texto);
    return encontrado.hasMatch() ? encontrado.captured(1).toInt() : 0;
}

} // namespace

TEscritorioWayland::TEscritorioWayland(bool xwayland, QSize pantalla) : TEscritorio(pantalla) {
    if (!TEscritorio::Listo())
        return;
    for (const char* herramienta : {"weston", xwayland ? "Xwayland" : "weston"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty()) {
            error_ = QStringLiteral("%1 is missing: run scripts/install-deps")
                         .arg(QString::fromLatin1(herramienta));
            return;
        }
    }
    IniciarWeston(xwayland, pantalla);
}

TEscritorioWayland::~TEscritorioWayland() {
    TerminarAyudante(weston_.get());
}

// weston runs in the desktop's session (its runtime folder holds weston's
// socket) and logs to its standard error, the helper's log. It shows its
// screen in an X window a little smaller than the X screen, so that the
// window manager's frame fits; it is ready once its socket is there, that
// window is mapped, and with XWayland once its log names XWayland's display.
bool TEscritorioWayland::IniciarWeston(bool xwayland, QSize pantalla) {
    socket_ = QStringLiteral("wayland-juegos");
    // The panel's one launcher does nothing: a click that weston takes before
    // it has seen the pointer move over its screen lands at its top-left
    // corner, where weston's default launcher would open a terminal that takes
    // the keyboard. The panel stays, and with it the place of every window.
    const QString configuracion = QDir(CarpetaRuntime()).filePath(QStringLiteral("weston.ini"));
    {
        QFile archivo(configuracion);
        if (!archivo.open(QIODevice::WriteOnly) ||
            archivo.write(
                "[launcher]\nicon=/usr/share/weston/icon_terminal.png\npath=/bin/true\n") < 0) {
            error_ = QStringLiteral("cannot write %1").arg(configuracion);
            return false;
        }
    }
    QStringList argumentos{QStringLiteral("--backend=x11-backend.so"),
                           QStringLiteral("--use-pixman"), QStringLiteral("--socket=") + socket_,
                           QStringLiteral("--width=%1").arg(pantalla.width() - 100),
                           QStringLiteral("--height=%1").arg(pantalla.height() - 100),
                           // No fading or locking of an idle screen.
                           QStringLiteral("--idle-time=0"),
                           QStringLiteral("--config=") + configuracion};
    if (xwayland)
        argumentos << QStringLiteral("--xwayland");
    const QString enchufe = QDir(CarpetaRuntime()).filePath(socket_);
    const QRegularExpression servidorX(QStringLiteral("xserver listening on display (:\\d+)"));
    const auto listo = [&](QProcess&) {
        if (!QFile::exists(enchufe)) {
            esperando_ = QStringLiteral("its socket %1").arg(enchufe);
            return false;
        }
        if (compositor_.isEmpty()) {
            esperando_ = QStringLiteral("its X window to be mapped");
            // Its X window is found by its class: xdotool does not match its name.
            compositor_ = VentanaVisible(QStringLiteral("--class"), QStringLiteral("^weston"));
            if (compositor_.isEmpty())
                return false;
        }
        if (xwayland && xwayland_.isEmpty()) {
            esperando_ = QStringLiteral("its log to name XWayland's display");
            // Only this attempt's lines: a retry never takes the display of
            // the weston it replaced.
            const auto encontrado = servidorX.match(RegistroDelIntento(QStringLiteral("weston")));
            if (encontrado.hasMatch())
                xwayland_ = encontrado.captured(1);
        }
        return !xwayland || !xwayland_.isEmpty();
    };
    weston_ = Ayudante(
        QStringLiteral("weston"), QStringLiteral("weston"), argumentos, Entorno(),
        [&](QProcess& proceso) {
            // A new attempt looks afresh.
            if (proceso.processId() != pid_) {
                pid_ = proceso.processId();
                compositor_ = QRect();
                xwayland_.clear();
            }
            return listo(proceso);
        },
        Espera, 2, error_);
    if (!weston_)
        return false;
    // weston follows the X pointer by its moves since it last entered weston's
    // window, where it takes the place afresh. Until the pointer has entered
    // once, weston's own pointer is off by however far it started from the X
    // pointer, and each click lands that far away: the pointer enters now.
    MoverPuntero(compositor_.bottomRight() + QPoint(20, 20));
    MoverPuntero(compositor_.bottomRight() - QPoint(10, 10));
    error_.clear();
    return true;
}

QRect TEscritorioWayland::VentanaVisible(const QString& por, const QString& patron) const {
    const QString id =
        Ejecutar(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), por, patron})
            .Salida.section(u'\n', 0, 0);
    if (id.isEmpty())
        return {};
    const QString info = Ejecutar(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).Salida;
    return {Campo(info, "Absolute upper-left X"), Campo(info, "Absolute upper-left Y"),
            Campo(info, "Width"), Campo(info, "Height")};
}

QProcessEnvironment TEscritorioWayland::EntornoSesion() const {
    QProcessEnvironment entorno = Entorno();
    entorno.remove(QStringLiteral("QT_QPA_PLATFORM"));
    entorno.remove(QStringLiteral("DISPLAY"));
    entorno.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    entorno.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    entorno.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), escritorio_);
    if (!xwayland_.isEmpty())
        entorno.insert(QStringLiteral("DISPLAY"), xwayland_);
    if (!autorizacionX_.isEmpty())
        entorno.insert(QStringLiteral("XAUTHORITY"), autorizacionX_);
    return entorno;
}

QProcessEnvironment TEscritorioWayland::EntornoXWayland() const {
    QProcessEnvironment entorno = Entorno();
    entorno.insert(QStringLiteral("DISPLAY"), xwayland_);
    if (!autorizacionX_.isEmpty())
        entorno.insert(QStringLiteral("XAUTHORITY"), autorizacionX_);
    return entorno;
}

QProcess* TEscritorioWayland::LanzarEnSesion(const QString& programa, const QStringList& argumentos,
                                             const QString& carpeta) {
    // The base class keeps the process, so the caller must not delete it; Terminar() ends it
    // early.
    return Lanzar(EntornoSesion(), programa, argumentos, carpeta);
}

QList<TVentanaX> TEscritorioWayland::VentanasXWayland() const {
    QList<TVentanaX> ventanas;
    if (xwayland_.isEmpty())
        return ventanas;
    const QProcessEnvironment entorno = EntornoXWayland();
    const QString ids = ::Ejecutar(entorno, QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), QStringLiteral(".")})
                            .Salida;
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const TEjecucion info =
            ::Ejecutar(entorno, QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        if (!info.Bien || !info.Salida.contains(QStringLiteral("Map State: IsViewable")))
            continue;
        const TEjecucion nombre =
            ::Ejecutar(entorno, QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id});
        QString titulo = nombre.Salida;
        titulo.chop(titulo.endsWith(QLatin1Char('\n')) ? 1 : 0);
        if (nombre.Bien && !titulo.isEmpty())
            ventanas.append({id, titulo,
                             QRect(Campo(info.Salida, "Absolute upper-left X"),
                                   Campo(info.Salida, "Absolute upper-left Y"),
                                   Campo(info.Salida, "Width"), Campo(info.Salida, "Height"))});
    }
    return ventanas;
}

std::optional<TVentanaX> TEscritorioWayland::EsperarVentanaXWayland(const QString& titulo,
                                                                    int ms) const {
    // Looks at least once, even with `ms` at 0, and returns the first exact title match without
    // waiting for the window to stand still.
    QDeadlineTimer fin(ms);
    do {
        for (const TVentanaX& ventana : VentanasXWayland()) {
            if (ventana.Titulo == titulo)
                return ventana;
        }
        Dormir(100);
    } while (!fin.hasExpired());
    return std::nullopt;
}

QPoint TEscritorioWayland::LugarPedidoXWayland(const QString& id) const {
    const QProcessEnvironment entorno = EntornoXWayland();
    const QString pistas =
        ::Ejecutar(entorno, QStringLiteral("xprop"),
                   {QStringLiteral("-id"), id, QStringLiteral("WM_NORMAL_HINTS")})
            .Salida;
    const QRegularExpression lugar(QStringLiteral("specified location: (-?\\d+), (-?\\d+)"));
    const auto encontrado = lugar.match(pistas);
    return encontrado.hasMatch()
               ? QPoint(encontrado.captured(1).toInt(), encontrado.captured(2).toInt())
               : QPoint();
}
