// The real program on a Wayland desktop: weston nested in a private X server,
// with XWayland beside it, as a Wayland desktop of Debian runs. On Wayland
// alone the game runs as a Wayland program and plays a move; with X at hand
// it runs through X, and asks for its notice a place clear of the window.
// On Wayland alone a maximise or fullscreen request leaves the game playing.
// One desktop for both.
#include "PantallaTolvara.h"
#include "Wayland.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <memory>
#include <optional>

using namespace pantalla_tolvara;

namespace {

// The maximise button of the title bar Qt draws on Wayland, found from the
// board's client area: straight up from 394 pixels right of its left edge
// (the window is 431 pixels wide, the button's centre 40 pixels in from the
// decoration's right edge, 3 beyond the window's), past the client area's
// edge and into the light menu bar and title bar, the first dark pixel is the
// button's outline.
std::optional<QPoint> BuscarMaximizar(const QImage& pantalla, QPoint cliente) {
    const int x = cliente.x() + 394;
    bool claro = false;
    for (int y = cliente.y() - 1; y > cliente.y() - 80 && y >= 0; --y) {
        const int rojo = pantalla.pixelColor(x, y).red();
        if (rojo > 230)
            claro = true;
        else if (claro && rojo < 215)
            return QPoint(x, y);
    }
    return std::nullopt;
}

} // namespace

class TPruebaWaylandTolvara : public QObject {
    Q_OBJECT

    std::unique_ptr<TEscritorioWayland> escritorio_;
    QProcess* programa_ = nullptr;
    std::unique_ptr<QProcess> propio_; // a program whose errors the test reads
    QByteArray errores_;               // what it has written on them

    TEscritorioWayland& E() { return *escritorio_; }

    // Polls the turn square, whose place on the screen is `cliente` + (52, 84).
    bool EsperarTurno(QPoint cliente, const QColor& color, int ms = 20000) {
        QDeadlineTimer fin(ms);
        do {
            if (Parecido(E().Captura().pixelColor(cliente + QPoint(52, 84)), color))
                return true;
            E().Esperar(100);
        } while (!fin.hasExpired());
        return false;
    }

    // Polls until the turn square shows `color` wherever the window is now
    // (the compositor may place it anew); returns the client area's corner.
    std::optional<QPoint> EsperarTurnoDondeEste(const QColor& color) {
        QDeadlineTimer fin(20000);
        do {
            const QImage pantalla = E().Captura();
            const auto cliente = BuscarCliente(pantalla, E().PantallaCompositor());
            if (cliente && Parecido(pantalla.pixelColor(*cliente + QPoint(52, 84)), color))
                return cliente;
            E().Esperar(100);
        } while (!fin.hasExpired());
        return std::nullopt;
    }

    // Waits until the program has written `texto` on its error output
    // `veces` times in all.
    bool EsperarEnErrores(const QByteArray& texto, int veces) {
        QDeadlineTimer fin(20000);
        do {
            errores_ += propio_->readAllStandardError();
            if (errores_.count(texto) >= veces)
                return true;
            propio_->waitForReadyRead(100);
        } while (!fin.hasExpired() && propio_->state() == QProcess::Running);
        errores_ += propio_->readAllStandardError();
        return errores_.count(texto) >= veces;
    }

    // Polls until the window stands at its own size under its title bar
    // again; returns its maximise button.
    std::optional<QPoint> EsperarNormal() {
        QDeadlineTimer fin(20000);
        do {
            const QImage pantalla = E().Captura();
            if (const auto cliente = BuscarCliente(pantalla, E().PantallaCompositor()))
                if (const auto boton = BuscarMaximizar(pantalla, *cliente))
                    return boton;
            E().Esperar(100);
        } while (!fin.hasExpired());
        return std::nullopt;
    }

    std::optional<QPoint> EsperarCliente() {
        QDeadlineTimer fin(20000);
        do {
            if (const auto cliente = BuscarCliente(E().Captura(), E().PantallaCompositor()))
                return cliente;
            E().Esperar(200);
        } while (!fin.hasExpired());
        return std::nullopt;
    }

private slots:
    void initTestCase() {
        escritorio_ = std::make_unique<TEscritorioWayland>(true);
        QVERIFY2(E().Listo(), qPrintable(E().Error()));
    }
    void cleanup() {
        if (QTest::currentTestFailed())
            E().Guardar(E().Captura(), QString("wayland-%1").arg(QTest::currentTestFunction()));
        if (programa_ && programa_->state() != QProcess::NotRunning) {
            programa_->kill();
            programa_->waitForFinished(5000);
        }
        programa_ = nullptr;
        propio_.reset();
        errores_.clear();
    }
    void cleanupTestCase() { escritorio_.reset(); }

    // Wayland alone: a Wayland program, played with real keys through weston.
    void soloWayland() {
        QProcessEnvironment entorno = E().EntornoSesion();
        entorno.remove(QStringLiteral("DISPLAY"));
        programa_ = E().Lanzar(entorno, QStringLiteral(TOLVARA_PROGRAMA), {}, QDir::tempPath());
        const std::optional<QPoint> cliente = EsperarCliente();
        QVERIFY2(cliente, "the window did not show on weston's screen");
        QVERIFY(E().VentanasXWayland().isEmpty());
        // A click on the background picture gives it the keyboard.
        E().Clic(*cliente + QPoint(20, 170));
        E().Tecla("F2");
        QVERIFY(EsperarTurno(*cliente, Verde));
        // Pit 3: accepted, the machine's turn, its notice open.
        E().Tecla("3");
        QVERIFY(EsperarTurno(*cliente, Azul));
        E().Guardar(E().Captura(), QStringLiteral("wayland-anuncio-nativo"));
        // weston gives the new notice the keyboard: Enter closes it, the
        // machine plays, and it is the user's turn again.
        E().Tecla("Return");
        QVERIFY(EsperarTurno(*cliente, Verde));
    }

    // Wayland alone: maximise asked from Qt's title bar and from weston's key
    // bindings (Super+Shift+M maximises, Super+Shift+F fullscreens), on the
    // window and on the machine's notice. A fixed window must still take the
    // maximised size it is given, or weston ends its connection; each request
    // is answered without that, and the next key plays on.
    void maximizarSinXWayland() {
        QProcessEnvironment entorno = E().EntornoSesion();
        entorno.remove(QStringLiteral("DISPLAY"));
        // The client library logs each request the program makes: the test
        // sees it ask for its normal state back.
        entorno.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        propio_ = std::make_unique<QProcess>();
        propio_->setProcessEnvironment(entorno);
        propio_->setWorkingDirectory(QDir::tempPath());
        propio_->start(QStringLiteral(TOLVARA_PROGRAMA), {});
        programa_ = propio_.get();
        const QByteArray restaurada(".unset_maximized()");
        const std::optional<QPoint> cliente = EsperarCliente();
        QVERIFY2(cliente, "the window did not show on weston's screen");
        E().Clic(*cliente + QPoint(20, 170));
        const auto boton = EsperarNormal();
        QVERIFY2(boton, "no maximise button above the window");
        E().Clic(*boton);
        QVERIFY2(EsperarEnErrores(".set_maximized()", 1), "the maximise button asked for nothing");
        QVERIFY2(EsperarEnErrores(restaurada, 1), "no way back from the maximise button");
        QVERIFY2(EsperarNormal(), "the window did not come back from the maximise button");
        E().Tecla("F2");
        QVERIFY2(EsperarTurnoDondeEste(Verde), "no game after the maximise button");
        E().Tecla("super+shift+m");
        QVERIFY2(EsperarEnErrores(restaurada, 2), "no way back from weston's maximise");
        QVERIFY2(EsperarNormal(), "the window did not come back from weston's maximise");
        E().Tecla("3");
        QVERIFY2(EsperarTurnoDondeEste(Azul), "no move after a maximise of the window");
        // weston gives the notice the keyboard: the binding reaches it.
        E().Tecla("super+shift+m");
        QVERIFY2(EsperarEnErrores(restaurada, 3), "no way back from a maximise of the notice");
        E().Tecla("Return");
        const auto despues = EsperarTurnoDondeEste(Verde);
        QVERIFY2(despues, "no answer after a maximise of the notice");
        // The closed notice leaves the keyboard to no one: a click gives it back.
        E().Clic(*despues + QPoint(20, 170));
        E().Tecla("super+shift+f");
        QVERIFY2(EsperarEnErrores(".unset_fullscreen()", 1), "no way back from fullscreen");
        QVERIFY2(EsperarNormal(), "the window did not come back from fullscreen");
        E().Tecla("F3");
        QVERIFY2(EsperarTurnoDondeEste(Azul), "no game after a fullscreen of the window");
        E().Tecla("Return");
        QVERIFY2(EsperarTurnoDondeEste(Verde), "no answer after a fullscreen of the window");
        QCOMPARE(programa_->state(), QProcess::Running);
        errores_ += propio_->readAllStandardError();
        QVERIFY2(!errores_.contains("rotocol error"), errores_.right(2000).constData());
    }

    // With XWayland: the program runs through X, and the machine's notice
    // asks for a place clear of the window.
    void conXWayland() {
        programa_ = E().LanzarEnSesion(QStringLiteral(TOLVARA_PROGRAMA), {}, QDir::tempPath());
        const auto ventana = E().EsperarVentanaXWayland(Principal);
        QVERIFY2(ventana, "the window did not open through XWayland");
        // weston does not always tell XWayland where it shows a window: the
        // screen is searched.
        const std::optional<QPoint> cliente = EsperarCliente();
        QVERIFY2(cliente, "the window did not show on weston's screen");
        E().Clic(*cliente + QPoint(20, 170));
        E().Tecla("F3");
        const auto caja = E().EsperarVentanaXWayland(Caja);
        QVERIFY2(caja, "no notice");
        QVERIFY(EsperarTurno(*cliente, Azul));
        E().Guardar(E().Captura(), QStringLiteral("wayland-anuncio-xwayland"));
        // The places the program asks for, as the window manager reads them
        // (WM_NORMAL_HINTS): weston's own X window manager places a box that
        // belongs to a window (WM_TRANSIENT_FOR) where its shell likes,
        // whatever was asked, while full X window managers (KWin's, Mutter's,
        // openbox) keep the place. weston tells of no frame, so the window's
        // corner as asked is its client area's.
        const QRect lugarVentana(E().LugarPedidoXWayland(ventana->Id), ventana->Marco.size());
        const QRect lugarCaja(E().LugarPedidoXWayland(caja->Id), caja->Marco.size());
        QVERIFY(!lugarVentana.topLeft().isNull());
        QVERIFY2(!lugarCaja.intersects(lugarVentana),
                 qPrintable(QStringLiteral("notice asked for %1,%2 %3x%4, the window %5,%6 %7x%8")
                                .arg(lugarCaja.x())
                                .arg(lugarCaja.y())
                                .arg(lugarCaja.width())
                                .arg(lugarCaja.height())
                                .arg(lugarVentana.x())
                                .arg(lugarVentana.y())
                                .arg(lugarVentana.width())
                                .arg(lugarVentana.height())));
        E().Tecla("Return");
        QVERIFY(EsperarTurno(*cliente, Verde));
    }
};

QTEST_GUILESS_MAIN(TPruebaWaylandTolvara)
#include "tst_wayland_tolvara.moc"
