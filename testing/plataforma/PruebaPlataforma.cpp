#include "PruebaPlataforma.h"

#include "Escritorio.h"
#include "Wayland.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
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
    // X first; Wayland next, should the X display not open.
    QTest::newRow("Wayland with XWayland")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland",
                       "XDG_CURRENT_DESKTOP=KDE"}
        << ninguno << "xcb;wayland;offscreen" << false;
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
        << QStringList{"-title", "-platform"} << "xcb;wayland;offscreen" << false;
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

// One line, and what it names.
void TPruebaPlataforma::mensajeOtraPantalla_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("intentada");
    QTest::addColumn<QString>("usada");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("X failed, Wayland opened")
        << QStringList{"DISPLAY=:999", "WAYLAND_DISPLAY=wayland-0"} << "xcb"
        << "wayland"
        << Mensaje("no se pudo abrir la pantalla X11 «:999» (DISPLAY); se usa Wayland "
                   "«wayland-0».\n");
    QTest::newRow("Wayland failed, X opened")
        << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wl-7"} << "wayland"
        << "xcb"
        << Mensaje("no se pudo abrir la pantalla Wayland «wl-7» (WAYLAND_DISPLAY); se usa "
                   "X11 «:0».\n");
    QTest::newRow("Wayland's own default")
        << QStringList{"DISPLAY=:5"} << "xcb"
        << "wayland-egl"
        << Mensaje("no se pudo abrir la pantalla X11 «:5» (DISPLAY); se usa Wayland "
                   "«wayland-0».\n");
}

void TPruebaPlataforma::mensajeOtraPantalla() {
    QFETCH(QStringList, variables);
    QFETCH(QString, intentada);
    QFETCH(QString, usada);
    QFETCH(QString, mensaje);
    QCOMPARE(juego_.OtraPantalla(Entorno(variables), intentada, usada), mensaje);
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
    // Both tried; the message names the one preferred, as with X alone.
    QTest::newRow("dead X and dead Wayland")
        << QStringList{"DISPLAY=" + muerta, "WAYLAND_DISPLAY=ninguna-479"} << QStringList{} << 1
        << Mensaje("no se pudo abrir la pantalla X11 «%1» (DISPLAY).\n").arg(muerta);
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

// The real program with one display dead and the other alive, on a private
// desktop: its window must show on the live one, and its standard error say
// what was tried, in one line. A platform the player chose is not left for
// another: with its display dead the program ends as with no display.
void TPruebaPlataforma::programaEnLaOtraPantalla_data() {
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("abre");
    QTest::addColumn<QString>("error");
    const QString muerta = PantallaMuerta();
    QTest::newRow("stale X, live Wayland")
        << true << QStringList{"DISPLAY=" + muerta} << true
        << Mensaje("no se pudo abrir la pantalla X11 «%1» (DISPLAY); se usa Wayland "
                   "«$WAYLAND_DISPLAY».\n")
               .arg(muerta);
    QTest::newRow("live X, dead Wayland")
        << false << QStringList{"WAYLAND_DISPLAY=ninguna-479"} << true << QString();
    QTest::newRow("xcb chosen, stale X, live Wayland")
        << true << QStringList{"DISPLAY=" + muerta, "QT_QPA_PLATFORM=xcb"} << false
        << Mensaje("no se pudo abrir la pantalla X11 «%1» (DISPLAY).\n").arg(muerta);
}

void TPruebaPlataforma::programaEnLaOtraPantalla() {
    QFETCH(bool, wayland);
    QFETCH(QStringList, variables);
    QFETCH(bool, abre);
    QFETCH(QString, error);
    std::unique_ptr<TEscritorio> escritorio;
    QProcessEnvironment entorno;
    QRect zona;
    if (wayland) {
        auto weston = std::make_unique<TEscritorioWayland>(false);
        QVERIFY2(weston->Listo(), qPrintable(weston->Error()));
        entorno = weston->EntornoSesion();
        zona = weston->PantallaCompositor();
        error.replace(QStringLiteral("$WAYLAND_DISPLAY"),
                      entorno.value(QStringLiteral("WAYLAND_DISPLAY")));
        escritorio = std::move(weston);
    } else {
        escritorio = std::make_unique<TEscritorio>();
        QVERIFY2(escritorio->Listo(), qPrintable(escritorio->Error()));
        entorno = escritorio->Entorno();
    }
    const TEscritorio& e = *escritorio;
    const QProcessEnvironment propias = Entorno(variables);
    for (const QString& nombre : propias.keys())
        entorno.insert(nombre, propias.value(nombre));
    const QImage antes = wayland ? e.Captura(zona) : QImage();
    const int ventanasAntes = static_cast<int>(e.Ventanas().size());

    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.start(juego_.Programa, QStringList{});
    QVERIFY(programa.waitForStarted(10000));
    if (abre) {
        // A window of the game's own size drawn on weston's screen, or a new
        // window on the X server.
        const bool vista = wayland
                               ? !e.EsperarCambio(zona, antes, 20000, 30000).isNull()
                               : e.EsperarQue([&] { return e.Ventanas().size() > ventanasAntes; });
        QVERIFY2(vista, "no window of the game on the live display");
        QCOMPARE(programa.state(), QProcess::Running);
        programa.terminate();
    }
    QVERIFY(programa.waitForFinished(60000));
    if (!abre) {
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 1);
    }
    const QString salidaError = QString::fromLocal8Bit(programa.readAllStandardError());
    if (error.isEmpty())
        QVERIFY2(!salidaError.contains(Mensaje("no se pudo abrir")), qPrintable(salidaError));
    else
        QVERIFY2(salidaError.startsWith(error), qPrintable(salidaError));
}

int EjecutarPruebaPlataforma(int argc, char* argv[], TJuegoPlataforma juego) {
    const QCoreApplication aplicacion(argc, argv);
    TPruebaPlataforma prueba(std::move(juego));
    return QTest::qExec(&prueba, argc, argv);
}
