#include "UPlataformaTolvara.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QWindow>

#include <xcb/xproto.h>

#include <cstdio>
#include <utility>

namespace {

const QString Respaldo = QStringLiteral("offscreen");
const QString Programa = QStringLiteral("vendrilo");

QString Variable(const QProcessEnvironment& entorno, const char* nombre) {
    return entorno.value(QString::fromLatin1(nombre));
}

bool PlataformaEnArgumentos(const QStringList& argumentos) {
    for (qsizetype i = 1; i + 1 < argumentos.size(); ++i) {
        if (argumentos[i] == QStringLiteral("-platform") ||
            argumentos[i] == QStringLiteral("--platform"))
            return true;
    }
    return false;
}

// A platform that needs no display, named by the user: nothing to check.
bool SinPantallaPorNaturaleza(const QString& lista) {
    for (const QString& plataforma : lista.split(u';', Qt::SkipEmptyParts)) {
        const QString nombre = plataforma.section(u':', 0, 0);
        if (nombre == QStringLiteral("offscreen") || nombre == QStringLiteral("minimal") ||
            nombre == QStringLiteral("vnc") || nombre == QStringLiteral("linuxfb") ||
            nombre.startsWith(QStringLiteral("eglfs")))
            return true;
    }
    return false;
}

QString ComoEjecutar() {
    return QCoreApplication::translate(
               "Plataforma",
               "Ejecútalo desde una sesión gráfica (X11 o Wayland), o indica la pantalla, "
               "por ejemplo «DISPLAY=:0 %1».\n")
        .arg(Programa);
}

// Qt's own messages while the application object is made.
struct TAvisoRetenido {
    QtMsgType Tipo;
    QByteArray Categoria;
    QString Texto;
};
QList<TAvisoRetenido> retenidos;
QtMessageHandler anterior = nullptr;

void Retener(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    // Qt aborts after a fatal message: it is not held, it is the last word.
    if (tipo == QtFatalMsg)
        std::fputs(qPrintable(texto + u'\n'), stderr);
    else
        retenidos.append({tipo, QByteArray(contexto.category), texto});
}

// The plugin's name in an entry of a platform list ("eglfs:/dev/fb1" -> "eglfs").
QString NombrePlataforma(const QString& entrada) {
    return entrada.section(u':', 0, 0);
}

bool EsWayland(const QString& nombre) {
    return nombre.startsWith(QStringLiteral("wayland"));
}

QString PantallaWayland(const QProcessEnvironment& entorno) {
    const QString pantalla = Variable(entorno, "WAYLAND_DISPLAY");
    return pantalla.isEmpty() ? QStringLiteral("wayland-0") : pantalla;
}

// The platforms of the list `qpa` tried before `usada`, the one that opened.
QStringList FallidasAntes(const QString& qpa, const QString& usada) {
    QStringList fallidas;
    for (const QString& entrada : qpa.split(u';', Qt::SkipEmptyParts)) {
        const QString nombre = NombrePlataforma(entrada);
        if (nombre == usada)
            break;
        fallidas << nombre;
    }
    return fallidas;
}

// A message of Qt's plugin for one of `fallidas` ("qt.qpa.xcb", "qt.qpa.wayland.*"),
// or Qt's word that it could not load it.
bool DeFallida(const TAvisoRetenido& aviso, const QStringList& fallidas) {
    for (const QString& nombre : fallidas) {
        const QByteArray propia = "qt.qpa." + nombre.section(u'-', 0, 0).toLatin1();
        if (aviso.Categoria == propia || aviso.Categoria.startsWith(propia + '.'))
            return true;
        if (aviso.Categoria == "qt.qpa.plugin" && aviso.Texto.contains(u'"' + nombre + u'"'))
            return true;
    }
    return false;
}

// What was tried with the platform `nombre`, for "no se pudo abrir %2".
QString Intento(const QProcessEnvironment& entorno, const QString& nombre) {
    if (nombre == QStringLiteral("xcb"))
        return QCoreApplication::translate("Plataforma", "la pantalla X11 «%1» (DISPLAY)")
            .arg(Variable(entorno, "DISPLAY"));
    if (EsWayland(nombre))
        return QCoreApplication::translate("Plataforma",
                                           "la pantalla Wayland «%1» (WAYLAND_DISPLAY)")
            .arg(PantallaWayland(entorno));
    return QCoreApplication::translate("Plataforma", "la plataforma «%1» (QT_QPA_PLATFORM)")
        .arg(nombre);
}

// The display a platform `nombre` opened, for "se usa %3".
QString Usada(const QProcessEnvironment& entorno, const QString& nombre) {
    if (nombre == QStringLiteral("xcb"))
        return QCoreApplication::translate("Plataforma", "X11 «%1»")
            .arg(Variable(entorno, "DISPLAY"));
    if (EsWayland(nombre))
        return QCoreApplication::translate("Plataforma", "Wayland «%1»")
            .arg(PantallaWayland(entorno));
    return QCoreApplication::translate("Plataforma", "la plataforma «%1»").arg(nombre);
}

} // namespace

TPlataforma ElegirPlataforma(const QProcessEnvironment& entorno, const QStringList& argumentos) {
    if (PlataformaEnArgumentos(argumentos))
        return {};
    const QString elegida = Variable(entorno, "QT_QPA_PLATFORM");
    if (!elegida.isEmpty()) {
        if (SinPantallaPorNaturaleza(elegida))
            return {};
        return {elegida + u';' + Respaldo, true, {}};
    }
    const bool x = !Variable(entorno, "DISPLAY").isEmpty();
    const bool wayland = !Variable(entorno, "WAYLAND_DISPLAY").isEmpty();
    // X is preferred; a Wayland display beside it is the next one to try,
    // for a DISPLAY left over from another session (a reattached terminal).
    if (x && wayland)
        return {QStringLiteral("xcb;wayland;") + Respaldo, true, {}};
    if (x)
        return {QStringLiteral("xcb;") + Respaldo, true, {}};
    if (wayland)
        return {QStringLiteral("wayland;") + Respaldo, true, {}};
    return {{},
            false,
            QCoreApplication::translate(
                "Plataforma", "%1: no hay ninguna pantalla gráfica donde abrir la ventana "
                              "(DISPLAY y WAYLAND_DISPLAY no están definidas).\n")
                    .arg(Programa) +
                ComoEjecutar()};
}

QString MensajePantallaCerrada(const QProcessEnvironment& entorno, const QString& plataforma) {
    //: %2 is one of "the X11 display", "the Wayland display", "the platform".
    return QCoreApplication::translate("Plataforma", "%1: no se pudo abrir %2.\n")
               .arg(Programa, Intento(entorno, NombrePlataforma(plataforma.section(u';', 0, 0)))) +
           ComoEjecutar();
}

QString MensajeOtraPantalla(const QProcessEnvironment& entorno, const QString& intentada,
                            const QString& usada) {
    //: %2 is one of "the X11 display", "the Wayland display", "the platform"; %3 the
    //: display that opened instead ("Wayland «wayland-0»", "X11 «:0»").
    return QCoreApplication::translate("Plataforma", "%1: no se pudo abrir %2; se usa %3.\n")
        .arg(Programa, Intento(entorno, NombrePlataforma(intentada)),
             Usada(entorno, NombrePlataforma(usada)));
}

TArranquePlataforma::TArranquePlataforma(const TPlataforma& plataforma) : plataforma_(plataforma) {
    if (plataforma_.Qpa.isEmpty())
        return;
    qputenv("QT_QPA_PLATFORM", plataforma_.Qpa.toLocal8Bit());
    anterior = qInstallMessageHandler(Retener);
}

TArranquePlataforma::~TArranquePlataforma() {
    if (!comprobado_ && !plataforma_.Qpa.isEmpty())
        qInstallMessageHandler(anterior);
}

bool TArranquePlataforma::Comprobar() {
    const bool abierta = !plataforma_.Respaldo || QGuiApplication::platformName() != Respaldo;
    if (comprobado_ || plataforma_.Qpa.isEmpty())
        return abierta;
    comprobado_ = true;
    qInstallMessageHandler(anterior);
    // The variable goes back as it was, for any program started from here.
    if (plataforma_.Respaldo)
        qputenv("QT_QPA_PLATFORM", plataforma_.Qpa.section(u';', 0, -2).toLocal8Bit());
    if (abierta) {
        const QString usada = QGuiApplication::platformName();
        const QStringList fallidas = FallidasAntes(plataforma_.Qpa, usada);
        for (const TAvisoRetenido& aviso : std::as_const(retenidos)) {
            // The complaints of a display that failed are told by the line below.
            if (!DeFallida(aviso, fallidas))
                qt_message_output(aviso.Tipo, QMessageLogContext(), aviso.Texto);
        }
        if (plataforma_.Respaldo && !fallidas.isEmpty())
            std::fputs(MensajeOtraPantalla(QProcessEnvironment::systemEnvironment(),
                                           fallidas.first(), usada)
                           .toLocal8Bit()
                           .constData(),
                       stderr);
    } else {
        std::fputs(MensajePantallaCerrada(QProcessEnvironment::systemEnvironment(), plataforma_.Qpa)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    }
    retenidos.clear();
    return abierta;
}

TVigiaVentanas::TVigiaVentanas(std::function<void()> alDestruir)
    : alDestruir_(std::move(alDestruir)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TVigiaVentanas::~TVigiaVentanas() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TVigiaVentanas::nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) {
    if (tipo != "xcb_generic_event_t")
        return false;
    const auto* evento = static_cast<const xcb_generic_event_t*>(mensaje);
    if ((evento->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    // A window the program destroys itself has no QWindow left when the
    // server reports it; one destroyed by someone else still has its own.
    const xcb_window_t destruida =
        reinterpret_cast<const xcb_destroy_notify_event_t*>(evento)->window;
    for (QWindow* ventana : QGuiApplication::topLevelWindows()) {
        if (ventana->handle() && ventana->winId() == destruida) {
            alDestruir_();
            break;
        }
    }
    return false;
}
