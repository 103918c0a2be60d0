#include "Compositores.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int Espera = 60000;
constexpr int EsperaAyudante = 15000;
constexpr int Intentos = 2;

// The compositor's screen: a little smaller than the X screen, so that the
// window manager's frame fits, as weston's.
constexpr int Margen = 100;

QString LeerArchivo(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
}

} // namespace

TEscritorioCompositor::TEscritorioCompositor(QSize pantalla)
    : TEscritorioWayland(pantalla, TSinCompositor{}) {}

TEscritorioCompositor::~TEscritorioCompositor() {
    TerminarAyudante(proceso_.get());
    TerminarAyudante(bus_.get());
}

// openbox's default bindings take alt+F4 and the like before any window sees
// them. Its configuration without key bindings, in the desktop's private
// XDG_CONFIG_HOME, is taken at a reconfigure. The new configuration also
// names another of openbox's own themes, which openbox names on the root
// window once it has read it.
bool TEscritorioCompositor::SoltarTeclas() {
    QString configuracion = LeerArchivo(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    static const QRegularExpression teclas(QStringLiteral("<keyboard>.*</keyboard>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tema(QStringLiteral("<theme>\\s*<name>[^<]*</name>"));
    if (!configuracion.contains(teclas) || !configuracion.contains(tema)) {
        error_ = QStringLiteral("openbox's /etc/xdg/openbox/rc.xml has no key bindings or theme");
        return false;
    }
    const auto temaActual = [&] {
        return Ejecutar(QStringLiteral("xprop"),
                        {QStringLiteral("-root"), QStringLiteral("_OB_THEME")})
            .Salida;
    };
    const QString nuevo = temaActual().contains(QStringLiteral("\"Onyx\""))
                              ? QStringLiteral("Clearlooks")
                              : QStringLiteral("Onyx");
    configuracion.replace(teclas, QStringLiteral("<keyboard><chainQuitKey>C-g</chainQuitKey>"
                                                 "</keyboard>"));
    configuracion.replace(tema, QStringLiteral("<theme><name>%1</name>").arg(nuevo));
    const QDir carpeta(Entorno().value(QStringLiteral("XDG_CONFIG_HOME")) +
                       QStringLiteral("/openbox"));
    const QString ruta = carpeta.filePath(QStringLiteral("rc.xml"));
    QFile archivo(ruta);
    if (!carpeta.mkpath(QStringLiteral(".")) || !archivo.open(QIODevice::WriteOnly) ||
        archivo.write(configuracion.toUtf8()) < 0) {
        error_ = QStringLiteral("cannot write %1").arg(ruta);
        return false;
    }
    archivo.close();
    // Asked again on every look: a request that came too early is not lost.
    if (!EsperarQue([&] {
            Ejecutar(QStringLiteral("openbox"), {QStringLiteral("--reconfigure")});
            return temaActual().contains(u'"' + nuevo + u'"');
        })) {
        error_ = QStringLiteral("openbox did not take %1").arg(ruta);
        return false;
    }
    return true;
}

QProcessEnvironment TEscritorioCompositor::EntornoCompositor() const {
    QProcessEnvironment entorno = Entorno();
    entorno.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") +
                       QDir(CarpetaRuntime()).filePath(QStringLiteral("bus-compositor")));
    // The compositor chooses its own Qt platform (KWin) or uses none.
    entorno.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return entorno;
}

bool TEscritorioCompositor::XWaylandResponde() const {
    return ::Ejecutar(EntornoXWayland(), QStringLiteral("xprop"),
                      {QStringLiteral("-root"), QStringLiteral("-len"), QStringLiteral("0")},
                      EsperaAyudante)
        .Bien;
}

bool TEscritorioCompositor::IniciarCompositor(const QString& nombre, const QString& programa,
                                              const QStringList& argumentos,
                                              const QProcessEnvironment& entorno,
                                              const QString& ventana,
                                              const std::function<void()>& nuevo,
                                              const std::function<bool()>& xwaylandListo) {
    if (!SoltarTeclas())
        return false;
    QByteArray direccion;
    bus_ = Ayudante(
        QStringLiteral("dbus-") + nombre, QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nosyslog"),
         QStringLiteral("--address=") +
             EntornoCompositor().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
         QStringLiteral("--print-address=1")},
        Entorno(),
        [&direccion](QProcess& bus) {
            direccion += bus.readAllStandardOutput();
            return direccion.endsWith('\n');
        },
        EsperaAyudante, Intentos, error_);
    if (!bus_)
        return false;
    const QString enchufe = QDir(CarpetaRuntime()).filePath(socket_);
    proceso_ = Ayudante(
        nombre, programa, argumentos, entorno,
        [&](QProcess& proceso) {
            // A new attempt looks afresh.
            if (proceso.processId() != pid_) {
                pid_ = proceso.processId();
                compositor_ = QRect();
                xwayland_.clear();
                autorizacionX_.clear();
                nuevo();
            }
            if (!QFile::exists(enchufe)) {
                esperando_ = QStringLiteral("its socket %1").arg(enchufe);
                return false;
            }
            esperando_ = QStringLiteral("its X window to be mapped");
            // Found by its title in the window list: xdotool does not match it.
            const QRegularExpression titulo(ventana);
            for (const TVentanaX& v : Ventanas())
                if (compositor_.isEmpty() && v.Titulo.contains(titulo))
                    compositor_ = v.Marco;
            return !compositor_.isEmpty() && (!xwaylandListo || xwaylandListo());
        },
        Espera, Intentos, error_);
    if (!proceso_)
        return false;
    error_.clear();
    return true;
}

// mutter's nested screen takes the size of its one dummy monitor. With X it
// names the display of its XWayland in its log, and writes XWayland's
// authorization in the runtime folder.
TEscritorioMutter::TEscritorioMutter(bool xwayland, QSize pantalla)
    : TEscritorioCompositor(pantalla) {
    if (!TEscritorio::Listo())
        return;
    escritorio_ = QStringLiteral("GNOME");
    for (const char* herramienta : {"mutter", xwayland ? "Xwayland" : "mutter"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty()) {
            error_ = QStringLiteral("%1 is missing: run scripts/install-compositors")
                         .arg(QString::fromLatin1(herramienta));
            return;
        }
    }
    socket_ = QStringLiteral("wayland-mutter");
    QStringList argumentos{QStringLiteral("--wayland"), QStringLiteral("--nested"),
                           QStringLiteral("--wayland-display"), socket_};
    if (!xwayland)
        argumentos << QStringLiteral("--no-x11");
    QProcessEnvironment entorno = EntornoCompositor();
    entorno.insert(
        QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"),
        QStringLiteral("%1x%2").arg(pantalla.width() - Margen).arg(pantalla.height() - Margen));
    const auto xwaylandListo = [&] {
        if (xwayland_.isEmpty()) {
            esperando_ = QStringLiteral("its log to name XWayland's display");
            // Only this attempt's lines: a retry never takes the display of
            // the mutter it replaced.
            static const QRegularExpression servidorX(
                QStringLiteral("Using public X11 display (:\\d+)"));
            const auto encontrado = servidorX.match(RegistroDelIntento(QStringLiteral("mutter")));
            if (!encontrado.hasMatch())
                return false;
            xwayland_ = encontrado.captured(1);
        }
        if (autorizacionX_.isEmpty()) {
            esperando_ = QStringLiteral("XWayland's authorization in the runtime folder");
            const QStringList autorizaciones =
                QDir(CarpetaRuntime())
                    .entryList({QStringLiteral(".mutter-Xwaylandauth.*")},
                               QDir::Files | QDir::Hidden, QDir::Time);
            if (autorizaciones.isEmpty())
                return false;
            autorizacionX_ = QDir(CarpetaRuntime()).filePath(autorizaciones.first());
        }
        esperando_ = QStringLiteral("XWayland to answer on %1").arg(xwayland_);
        return XWaylandResponde();
    };
    IniciarCompositor(
        QStringLiteral("mutter"), QStringLiteral("mutter"), argumentos, entorno,
        QStringLiteral("^mutter$"), [] {},
        xwayland ? std::function<bool()>(xwaylandListo) : nullptr);
}

// KWin starts the programs given after its options once XWayland runs, with
// XWayland's DISPLAY and XAUTHORITY: one of them writes both down.
TEscritorioKwin::TEscritorioKwin(bool xwayland, QSize pantalla) : TEscritorioCompositor(pantalla) {
    if (!TEscritorio::Listo())
        return;
    const QString original = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
    if (original.isEmpty() ||
        (xwayland && QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty())) {
        error_ = QStringLiteral("%1 is missing: run scripts/install-compositors")
                     .arg(original.isEmpty() ? QStringLiteral("kwin_wayland")
                                             : QStringLiteral("Xwayland"));
        return;
    }
    const QString copia = QDir(CarpetaRuntime()).filePath(QStringLiteral("kwin_wayland"));
    if (!QFile::copy(original, copia) ||
        !QFile::setPermissions(copia, QFile::ReadOwner | QFile::ExeOwner)) {
        error_ = QStringLiteral("cannot copy %1 to %2").arg(original, copia);
        return;
    }
    socket_ = QStringLiteral("wayland-kwin");
    const QString servidorX = QDir(CarpetaRuntime()).filePath(QStringLiteral("kwin-xwayland"));
    QStringList argumentos{
        QStringLiteral("--x11-display"), Pantalla(),
        QStringLiteral("--socket"),      socket_,
        QStringLiteral("--width"),       QString::number(pantalla.width() - Margen),
        QStringLiteral("--height"),      QString::number(pantalla.height() - Margen)};
    if (xwayland)
        argumentos << QStringLiteral("--xwayland")
                   << QStringLiteral("sh -c 'printf \"%s\\n%s\\n\" \"$DISPLAY\" \"$XAUTHORITY\" "
                                     ">%1.tmp && mv %1.tmp %1'")
                          .arg(servidorX);
    const auto nuevo = [&] { QFile::remove(servidorX); };
    const auto xwaylandListo = [&] {
        if (xwayland_.isEmpty()) {
            esperando_ = QStringLiteral("XWayland's display in %1").arg(servidorX);
            const QStringList lineas = LeerArchivo(servidorX).split(u'\n');
            if (lineas.size() < 2 || !lineas[0].startsWith(u':'))
                return false;
            xwayland_ = lineas[0];
            autorizacionX_ = lineas[1];
        }
        esperando_ = QStringLiteral("XWayland to answer on %1").arg(xwayland_);
        return XWaylandResponde();
    };
    IniciarCompositor(QStringLiteral("kwin"), copia, argumentos, EntornoCompositor(),
                      QStringLiteral("^KDE Wayland Compositor"), nuevo,
                      xwayland ? std::function<bool()>(xwaylandListo) : nullptr);
}

std::unique_ptr<TEscritorioWayland> EscritorioDe(const QString& compositor, bool xwayland) {
    if (compositor == QStringLiteral("weston"))
        return std::make_unique<TEscritorioWayland>(xwayland);
    if (compositor == QStringLiteral("mutter"))
        return std::make_unique<TEscritorioMutter>(xwayland);
    if (compositor == QStringLiteral("kwin"))
        return std::make_unique<TEscritorioKwin>(xwayland);
    return nullptr;
}

QString AtajoMaximizar(const QString& compositor) {
    if (compositor == QStringLiteral("mutter"))
        return QStringLiteral("super+Up");
    if (compositor == QStringLiteral("kwin"))
        return QStringLiteral("super+Prior");
    return {};
}

QStringList ErroresDeProtocolo(const QByteArray& errores) {
    static const QRegularExpression error(QStringLiteral("protocol error|@\\d+: error \\d+:"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList lineas;
    for (const QString& linea : QString::fromUtf8(errores).split(u'\n'))
        if (linea.contains(error))
            lineas.append(linea);
    return lineas;
}

void ApartarPuntero(const TEscritorioWayland& escritorio) {
    escritorio.MoverPuntero(escritorio.PantallaCompositor().bottomRight() + QPoint(20, 20));
}
