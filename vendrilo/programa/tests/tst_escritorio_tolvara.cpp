// The real program on a real desktop: a virtual X server with a window
// manager, real input, the real message boxes: the slow display cell after
// cell, a window that cannot be maximised, a box that cannot be lost. The
// state is read from the screen: the pixels of the cells and of the turn
// square, and the titles of the windows.
#include "PartidaEnEscritorio.h"

#include <QDeadlineTimer>

namespace {

using namespace pantalla_tolvara;

const QColor Granate(0x80, 0x00, 0x00);

} // namespace

class TPruebaEscritorioTolvara : public TPartidaEnEscritorio {
    Q_OBJECT

    // Whether a cell shows a number: its maroon ink, whatever tint is behind.
    bool Escrita(const QImage& vista, int col, int fila) const {
        const QPoint centro = EnVista(CentroCelda(col, fila));
        int tinta = 0;
        for (int y = -12; y <= 12; ++y)
            for (int x = -12; x <= 12; ++x)
                tinta += Parecido(vista.pixelColor(centro + QPoint(x, y)), Granate);
        return tinta > 5;
    }

private slots:
    // With the delay on, each cell shows its count only when its second is
    // over. The display tints the cell it writes, for its second: on every
    // look at the screen during a new game's display, the cells that show a
    // count are the first ones of the sowing order, and the tinted cell is
    // the next one, still empty.
    void retardoCeldaACelda() {
        const QList<QPoint> siembra{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                                    {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}};
        // The program takes the keys in order: the delay is on for the game.
        E().Tecla("ctrl+y");
        E().Tecla("F2");
        int escritas = 0;
        int tenidas = 0;
        for (QDeadlineTimer fin(60000); escritas < 12 && !fin.hasExpired();) {
            const QImage pantalla = Vista();
            escritas = 0;
            while (escritas < 12 && Escrita(pantalla, siembra[escritas].x(), siembra[escritas].y()))
                ++escritas;
            for (int resto = escritas; resto < 12; ++resto)
                QVERIFY2(!Escrita(pantalla, siembra[resto].x(), siembra[resto].y()),
                         qPrintable(QString("cell %1 of the walk shows before cell %2")
                                        .arg(resto + 1)
                                        .arg(escritas + 1)));
            for (int i = 0; i < 12; ++i) {
                if (!Parecido(pantalla.pixelColor(EnVista(
                                  CentroCelda(siembra[i].x(), siembra[i].y()) - QPoint(14, 14))),
                              TinteSiembra))
                    continue;
                // A look between the two halves of one step (the count
                // drawn, the tint not yet moved on) judges nothing.
                if (i == escritas - 1)
                    continue;
                ++tenidas;
                QVERIFY2(i == escritas, qPrintable(QString("the tinted cell %1 already shows, "
                                                           "%2 cells written")
                                                       .arg(i + 1)
                                                       .arg(escritas)));
            }
            E().Esperar(50); // twenty looks a second: a cell's second is seen many times
        }
        QCOMPARE(escritas, 12);
        QVERIFY2(tenidas >= 3, "the display was hardly seen");
    }

    // The window of fixed size cannot be maximised: the window manager
    // offers neither maximising nor resizing, and a request leaves its size.
    // The window manager handles requests in order: once it has kept the
    // window above the others, asked for just after, it has turned the
    // request to maximise down.
    void sinMaximizar() {
        const QStringList acciones = E().Propiedad(ventana_.Id, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!acciones.isEmpty(), "the window manager offers nothing");
        QVERIFY(acciones.contains("_NET_WM_ACTION_MINIMIZE"));
        for (const char* accion : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                   "_NET_WM_ACTION_RESIZE"})
            QVERIFY2(!acciones.contains(accion), accion);
        QVERIFY(E().Ejecutar("wmctrl", {"-i", "-r", Hex(ventana_.Id), "-b",
                                        "add,maximized_vert,maximized_horz"})
                    .Bien);
        QVERIFY(E().Ejecutar("wmctrl", {"-i", "-r", Hex(ventana_.Id), "-b", "add,above"}).Bien);
        QStringList estado;
        QVERIFY2(E().EsperarQue([&] {
            estado = E().Propiedad(ventana_.Id, "_NET_WM_STATE");
            return estado.contains("_NET_WM_STATE_ABOVE");
        }),
                 "the window manager took no request");
        QVERIFY2(!estado.contains("_NET_WM_STATE_MAXIMIZED_VERT") &&
                     !estado.contains("_NET_WM_STATE_MAXIMIZED_HORZ"),
                 qPrintable(estado.join(' ')));
        const auto despues = E().EsperarVentana(Principal);
        QVERIFY(despues);
        QCOMPARE(despues->Marco.size(), ventana_.Marco.size());
    }

    // The machine's notice is of fixed size too: the window manager offers
    // to maximise or resize it no more than the window.
    void cajaSinMaximizar() {
        E().Tecla("F3");
        const auto caja = EsperarCaja();
        QVERIFY2(caja, "no announcement");
        const QStringList acciones = E().Propiedad(caja->Id, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!acciones.isEmpty(), "the window manager offers nothing");
        for (const char* accion : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                   "_NET_WM_ACTION_RESIZE"})
            QVERIFY2(!acciones.contains(accion), accion);
        E().Tecla("Return");
        QVERIFY(E().EsperarSinVentana(Caja));
    }

    // A box can never be lost: it belongs to the window. Minimising the box
    // hides the window with it, minimising the window hides the box, and
    // bringing the window back brings the box back, still waiting.
    void cajaQueNoSePierde_data() {
        QTest::addColumn<bool>("minimizarLaCaja");
        QTest::newRow("minimizar la caja") << true;
        QTest::newRow("minimizar la ventana") << false;
    }
    void cajaQueNoSePierde() {
        QFETCH(bool, minimizarLaCaja);
        E().Tecla("F3");
        const auto caja = EsperarCaja();
        QVERIFY2(caja, "no announcement");
        const QStringList tipo = E().Propiedad(caja->Id, "_NET_WM_STATE");
        QVERIFY2(tipo.contains("_NET_WM_STATE_MODAL"), qPrintable(tipo.join(' ')));
        QVERIFY(E().Minimizar(minimizarLaCaja ? caja->Id : ventana_.Id));
        QVERIFY2(E().EsperarQue([&] { return !E().Visible(caja->Id); }), "the box stayed");
        // Both go: a window left shown would be blocked behind a hidden box.
        QVERIFY2(E().EsperarQue([&] { return !E().Visible(ventana_.Id); }),
                 "the window is shown, blocked behind a hidden box");
        QVERIFY(E().Ejecutar("xdotool", {"windowactivate", ventana_.Id}).Bien);
        QVERIFY2(E().EsperarQue([&] { return E().Visible(ventana_.Id); }),
                 "the window did not come back");
        QVERIFY2(E().EsperarQue([&] { return E().Visible(caja->Id); }),
                 "the box did not come back with the window");
        E().Tecla("Return");
        QVERIFY(E().EsperarSinVentana(Caja));
        QVERIFY2(EsperarTurno(Verde), "the user is not to move");
    }
};

QTEST_GUILESS_MAIN(TPruebaEscritorioTolvara)
#include "tst_escritorio_tolvara.moc"
