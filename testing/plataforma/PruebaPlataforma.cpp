#include "PruebaPlataforma.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {

QProcessEnvironment Entorno(const QStringList& variables) {
    QProcessEnvironment entorno;
    for (const QString& variable : variables)
        entorno.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return entorno;
}

// A display number no X server of this machine answers on.
QString PantallaMuerta() {
    for (int numero = 479;; ++numero) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero)))
            return QStringLiteral(":%1").arg(numero);
    }
}

} // namespace

TPruebaPlataforma::TPruebaPlataforma(TJuegoPlataforma juego) : juego_(std::move(juego)) {}

QString TPruebaPlataforma::Mensaje(const char* texto) const {
    return juego_.Nombre + QStringLiteral(": ") + QString::fromUtf8(texto);
}

void TPruebaPlataforma::eleccion_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("qpa");
    QTest::addColumn<bool>("sinPantalla");
    const QStringList ninguno;
    QTest::newRow("X11") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << ninguno
                         << "xcb;offscreen" << false;
    QTest::newRow("Wayland with XWayland")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland",
                       "XDG_CURRENT_DESKTOP=KDE"}
        << ninguno << "xcb;offscreen" << false;
    QTest::newRow("Wayland session type with X only")
        << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << ninguno << "xcb;offscreen"
        << false;
    QTest::newRow("Wayland only") << QStringList{"WAYLAND_DISPLAY=wayland-1",
                                                 "XDG_SESSION_TYPE=wayland"}
                                  << ninguno << "wayland;offscreen" << false;
    QTest::newRow("no display") << ninguno << ninguno << "" << true;
    QTest::newRow("Wayland session type, no display")
        << QStringList{"XDG_SESSION_TYPE=wayland"} << ninguno << "" << true;
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << ninguno << "" << true;
    QTest::newRow("QT_QPA_PLATFORM kept, display checked")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
        << ninguno << "wayland;offscreen" << false;
    QTest::newRow("QT_QPA_PLATFORM=xcb without a display")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << ninguno << "xcb;offscreen" << false;
    QTest::newRow("offscreen needs no display")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << ninguno << "" << false;
    QTest::newRow("a list that ends offscreen")
        << QStringList{"QT_QPA_PLATFORM=xcb;offscreen", "DISPLAY=:0"} << ninguno << "" << false;
    QTest::newRow("-platform kept")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
        << QStringList{"-style", "fusion", "-platform", "wayland"} << "" << false;
    QTest::newRow("--platform kept without a display")
        << ninguno << QStringList{"--platform", "xcb"} << "" << false;
    QTest::newRow("-platform without a value")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
        << QStringList{"-title", "-platform"} << "xcb;offscreen" << false;
}

void TPruebaPlataforma::eleccion() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, argumentos);
    QFETCH(QString, qpa);
    QFETCH(bool, sinPantalla);
    const TEleccionPlataforma plataforma =
        juego_.Elegir(Entorno(variables), QStringList{juego_.Nombre} + argumentos);
    QCOMPARE(plataforma.Qpa, qpa);
    QCOMPARE(plataforma.Respaldo, qpa.endsWith(QStringLiteral(";offscreen")));
    QCOMPARE(!plataforma.SinPantalla.isEmpty(), sinPantalla);
    if (sinPantalla)
        QVERIFY(plataforma.SinPantalla.startsWith(Mensaje("no hay ninguna pantalla gráfica")));
}

// The message names what was tried.
void TPruebaPlataforma::mensajePantallaCerrada_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("plataforma");
    QTest::addColumn<QString>("intento");
    QTest::newRow("X11") << QStringList{"DISPLAY=:99"} << "xcb;offscreen"
                         << QString::fromUtf8("la pantalla X11 «:99» (DISPLAY)");
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-7"} << "wayland;offscreen"
                             << QString::fromUtf8(
                                    "la pantalla Wayland «wayland-7» (WAYLAND_DISPLAY)");
    QTest::newRow("Wayland's own default")
        << QStringList{} << "wayland-egl;offscreen"
        << QString::fromUtf8("la pantalla Wayland «wayland-0» (WAYLAND_DISPLAY)");
    QTest::newRow("another platform") << QStringList{} << "eglfs:/dev/fb1;offscreen"
                                      << QString::fromUtf8("la plataforma «eglfs»");
}

void TPruebaPlataforma::mensajePantallaCerrada() {
    QFETCH(QStringList, variables);
    QFETCH(QString, plataforma);
    QFETCH(QString, intento);
    const QString mensaje = juego_.PantallaCerrada(Entorno(variables), plataforma);
    QVERIFY2(mensaje.startsWith(Mensaje("no se pudo abrir ") + intento), qPrintable(mensaje));
}

// The real program: no display, or one that does not answer. Qt itself
// would abort (status 134).
void TPruebaPlataforma::programaSinPantalla_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("error");
    const QString nada = Mensaje("no hay ninguna pantalla gráfica");
    const QString muerta = PantallaMuerta();
    QTest::newRow("no display") << QStringList{} << QStringList{} << 1 << nada;
    QTest::newRow("a dead X display")
        << QStringList{"DISPLAY=" + muerta} << QStringList{} << 1
        << Mensaje("no se pudo abrir la pantalla X11 «%1»").arg(muerta);
    QTest::newRow("a dead X display, xcb chosen")
        << QStringList{"DISPLAY=" + muerta, "QT_QPA_PLATFORM=xcb"} << QStringList{} << 1
        << Mensaje("no se pudo abrir la pantalla X11");
    QTest::newRow("a dead Wayland display")
        << QStringList{"WAYLAND_DISPLAY=ninguna-479"} << QStringList{} << 1
        << Mensaje("no se pudo abrir la pantalla Wayland «ninguna-479»");
    QTest::newRow("--version needs no display")
        << QStringList{} << QStringList{"--version"} << 0 << QString();
    QTest::newRow("--help needs no display")
        << QStringList{} << QStringList{"--help"} << 0 << QString();
}

void TPruebaPlataforma::programaSinPantalla() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, argumentos);
    QFETCH(int, codigo);
    QFETCH(QString, error);
    QTemporaryDir ejecucion;
    QVERIFY(ejecucion.isValid());
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "QT_QPA_PLATFORMTHEME"})
        entorno.remove(QString::fromLatin1(variable));
    entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), ejecucion.path());
    const QProcessEnvironment propias = Entorno(variables);
    for (const QString& nombre : propias.keys())
        entorno.insert(nombre, propias.value(nombre));
    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.start(juego_.Programa, argumentos);
    QVERIFY(programa.waitForFinished(60000));
    const QString salidaError = QString::fromLocal8Bit(programa.readAllStandardError());
    QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programa.exitCode(), codigo);
    if (error.isEmpty()) {
        QVERIFY(!programa.readAllStandardOutput().isEmpty());
        return;
    }
    // Only the game's own words, and how to run it.
    QVERIFY2(salidaError.startsWith(error), qPrintable(salidaError));
    QVERIFY2(salidaError.contains(QString::fromUtf8("Ejecútalo desde una sesión gráfica")),
             qPrintable(salidaError));
    QCOMPARE(salidaError.count(u'\n'), 2);
}

int EjecutarPruebaPlataforma(int argc, char* argv[], TJuegoPlataforma juego) {
    const QCoreApplication aplicacion(argc, argv);
    TPruebaPlataforma prueba(std::move(juego));
    return QTest::qExec(&prueba, argc, argv);
}
