// The real program on a Wayland desktop with no X beside it: weston nested
// in a private X server. The game runs as a Wayland program, and one player
// goes from the splash window to the board with real keys through weston and
// turns a card; weston's maximise and fullscreen bindings on the windows on
// the way leave it playing. Before each key the test waits until the window
// that takes it is the active one, as the game tells screen readers; the
// screen is read back from the X server weston draws on.
#include "BusAccesible.h"
#include "Entregados.h"
#include "Wayland.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QColor GrisTablero(0xC0, 0xC0, 0xC0);

// How many pixels of weston's screen satisfy `es`.
int Contar(const QImage& pantalla, const QRect& zona, const std::function<bool(QColor)>& es) {
    int cuantos = 0;
    for (int y = zona.top(); y <= zona.bottom(); y += 2)
        for (int x = zona.left(); x <= zona.right(); x += 2)
            cuantos += es(pantalla.pixelColor(x, y)) ? 1 : 0;
    return cuantos;
}

} // namespace

class TPruebaWayland : public QObject {
    Q_OBJECT

private slots:
    void partidaEnWayland() {
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QVERIFY(CopiarProgramaEntregado(QStringLiteral(DUPLIKO_PROGRAMA),
                                        QDir(QStringLiteral(DUPLIKO_DIBUJOS)),
                                        QDir(carpeta.path())));
        TEscritorioWayland e(false);
        QVERIFY2(e.Listo(), qPrintable(e.Error()));
        const QRect zona = e.PantallaCompositor();
        const auto esGris = [](QColor c) { return c == GrisTablero; };
        const auto esBlanco = [](QColor c) {
            return c.red() > 245 && c.green() > 245 && c.blue() > 245;
        };
        const auto esperar = [&](const std::function<bool(const QImage&)>& hecho) {
            QDeadlineTimer fin(20000);
            do {
                if (hecho(e.Captura()))
                    return true;
                e.Esperar(200);
            } while (!fin.hasExpired());
            return false;
        };
        // The splash window's "Dupliko 1.0", in the design's blue.
        const auto esAzul = [](QColor c) {
            return c.red() < 40 && c.green() < 40 && c.blue() > 215;
        };
        TBusAccesible bus(e.Pantalla());
        QVERIFY2(bus.Listo(), qPrintable(bus.Error()));
        QProcessEnvironment entorno = bus.Entorno(e.EntornoSesion());
        entorno.remove(QStringLiteral("DISPLAY"));
        // The client library logs each request the program makes: the test
        // sees it ask for its normal state back after a maximise.
        entorno.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.setWorkingDirectory(carpeta.path());
        programa.start(QDir(carpeta.path()).filePath(QStringLiteral("Dupliko")), {});
        QByteArray errores;
        // Waits until the program has written `texto` `veces` times in all.
        const auto escrito = [&](const QByteArray& texto, int veces) {
            QDeadlineTimer fin(20000);
            do {
                errores += programa.readAllStandardError();
                if (errores.count(texto) >= veces)
                    return true;
                programa.waitForReadyRead(100);
            } while (!fin.hasExpired() && programa.state() == QProcess::Running);
            errores += programa.readAllStandardError();
            return errores.count(texto) >= veces;
        };
        QVERIFY2(esperar([&](const QImage& p) { return Contar(p, zona, esAzul) > 200; }),
                 "no splash window on weston's screen");
        QVERIFY2(bus.EsperarActiva(QStringLiteral("Dupliko 1.0 - @QUOR")),
                 "the splash window did not get the keyboard");
        // weston's bindings maximise (Super+Shift+M) and fullscreen
        // (Super+Shift+F) the fixed windows; each asks for its normal state
        // back, and plays on.
        e.Tecla("super+shift+m");
        QVERIFY2(escrito(".unset_maximized()", 1), "the splash window stayed maximised");
        QVERIFY2(bus.EsperarActiva(QStringLiteral("Dupliko 1.0 - @QUOR")),
                 "the splash window lost the keyboard");
        e.Tecla("Return"); // "CONTINUAR"
        QVERIFY2(bus.EsperarActiva(QStringLiteral("Tus datos son")),
                 "the players window did not get the keyboard");
        e.Tecla("super+shift+f");
        QVERIFY2(escrito(".unset_fullscreen()", 1), "the players window stayed fullscreen");
        QVERIFY2(bus.EsperarActiva(QStringLiteral("Tus datos son")),
                 "the players window lost the keyboard");
        // The name box opens in the same window and takes the keys that follow.
        e.Tecla("space"); // "1 jugador"
        e.Escribir(QStringLiteral("Ana"));
        e.Tecla("Return"); // "ACEPTAR"
        QVERIFY2(bus.EsperarActiva(QStringLiteral("Selecciona el número de parejas")),
                 "the pairs window did not get the keyboard");
        e.Tecla("super+shift+m");
        QVERIFY2(escrito(".unset_maximized()", 2), "the pairs window stayed maximised");
        QVERIFY2(bus.EsperarActiva(QStringLiteral("Selecciona el número de parejas")),
                 "the pairs window lost the keyboard");
        e.Tecla("Return"); // "4 PAREJAS"
        // The board fills the screen with its grey.
        const int zonaPuntos = (zona.width() / 2) * (zona.height() / 2);
        QVERIFY2(esperar([&](const QImage& p) { return Contar(p, zona, esGris) > zonaPuntos / 2; }),
                 "the board did not open");
        QVERIFY2(bus.EsperarActiva(QStringLiteral("Dupliko 1.0 - @QUOR")),
                 "the board did not get the keyboard");
        const int blancos = Contar(e.Captura(), zona, esBlanco);
        e.Tecla("space"); // the first card
        QVERIFY2(
            esperar([&](const QImage& p) { return Contar(p, zona, esBlanco) > blancos + 2000; }),
            "no card turned");
        e.Guardar(e.Captura(), QStringLiteral("dupliko-wayland"));
        QCOMPARE(programa.state(), QProcess::Running);
        errores += programa.readAllStandardError();
        QVERIFY2(!errores.contains("rotocol error"), errores.right(2000).constData());
        programa.kill();
        programa.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(TPruebaWayland)
#include "tst_wayland.moc"
