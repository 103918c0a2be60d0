// The real program on a Wayland desktop: weston nested in a private X server,
// with XWayland beside it, as a Wayland desktop of Debian runs. On Wayland
// alone the game runs as a Wayland program and plays a move; with X at hand
// it runs through X, and asks for its notice a place clear of the window.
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

class TPruebaWaylandTolvara : public QObject {
    Q_OBJECT

    std::unique_ptr<TEscritorioWayland> escritorio_;
    QProcess* programa_ = nullptr;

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
