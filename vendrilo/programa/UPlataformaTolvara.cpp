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
    QString Texto;
};
QList<TAvisoRetenido> retenidos;
QtMessageHandler anterior = nullptr;

void Retener(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    // Qt aborts after a fatal message: it is not held, it is the last word.
    if (tipo == QtFatalMsg)
        std::fputs(qPrintable(texto + u'\n'), stderr);
    else
        retenidos.append({tipo, texto});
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
    const QString nombre = plataforma.section(u';', 0, 0).section(u':', 0, 0);
    QString intento;
    if (nombre == QStringLiteral("xcb")) {
        intento = QCoreApplication::translate("Plataforma", "la pantalla X11 «%1» (DISPLAY)")
                      .arg(Variable(entorno, "DISPLAY"));
    } else if (nombre.startsWith(QStringLiteral("wayland"))) {
        const QString pantalla = Variable(entorno, "WAYLAND_DISPLAY");
        intento =
            QCoreApplication::translate("Plataforma", "la pantalla Wayland «%1» (WAYLAND_DISPLAY)")
                .arg(pantalla.isEmpty() ? QStringLiteral("wayland-0") : pantalla);
    } else {
        intento = QCoreApplication::translate("Plataforma", "la plataforma «%1» (QT_QPA_PLATFORM)")
                      .arg(nombre);
    }
    //: %2 is one of "the X11 display", "the Wayland display", "the platform".
    return QCoreApplication::translate("Plataforma", "%1: no se pudo abrir %2.\n")
               .arg(Programa, intento) +
           ComoEjecutar();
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
        for (const TAvisoRetenido& aviso : std::as_const(retenidos))
            qt_message_output(aviso.Tipo, QMessageLogContext(), aviso.Texto);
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
