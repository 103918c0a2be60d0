// The real program on a real desktop: a virtual X server with a window
// manager, real key presses held and released, the real message boxes. The
// state is read from the screen: the pixels of the cells and of the turn
// square, and the titles of the windows.
#include "Escritorio.h"
#include "PantallaTolvara.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <optional>

namespace {

using namespace pantalla_tolvara;

const QColor Granate(0x80, 0x00, 0x00);

} // namespace

class TPruebaEscritorioTolvara : public QObject {
    Q_OBJECT

    // One desktop for the whole program; each case starts the game afresh.
    std::unique_ptr<TEscritorio> escritorio_;
    QProcess* programa_ = nullptr;
    TVentanaX ventana_;

    TEscritorio& E() { return *escritorio_; }

    // Origin of the board's client area (below the menu bar), on the screen.
    QPoint Cliente() const { return OrigenTablero(ventana_.Marco); }
    QPoint CentroCelda(int col, int fila) const {
        return Cliente() + QPoint(112 + 2 + col * 43 + 20, 48 + 2 + fila * 43 + 20);
    }
    // The window's client area on the screen; its pixels are read at a
    // point of the screen through EnVista.
    QImage Vista() { return E().Captura(ventana_.Marco); }
    QPoint EnVista(QPoint raiz) const { return raiz - ventana_.Marco.topLeft(); }
    QColor Turno(const QImage& vista) const {
        return vista.pixelColor(EnVista(Cliente() + QPoint(52, 84)));
    }
    // Waits until the turn square shows `color`.
    [[nodiscard]] bool EsperarTurno(const QColor& color) {
        return E().EsperarQue([&] { return Parecido(Turno(Vista()), color); });
    }
    // Whether a cell shows a number: its maroon ink, whatever tint is behind.
    bool Escrita(const QImage& vista, int col, int fila) const {
        const QPoint centro = EnVista(CentroCelda(col, fila));
        int tinta = 0;
        for (int y = -12; y <= 12; ++y)
            for (int x = -12; x <= 12; ++x)
                tinta += Parecido(vista.pixelColor(centro + QPoint(x, y)), Granate);
        return tinta > 5;
    }
    // Waits for a box to open; the board then keeps the focus behind it.
    [[nodiscard]] std::optional<TVentanaX> EsperarCaja() { return E().EsperarVentana(Caja); }

private slots:
    void initTestCase() {
        escritorio_ = std::make_unique<TEscritorio>();
        QVERIFY2(E().Listo(), qPrintable(E().Error()));
    }
    void init() {
        QVERIFY2(escritorio_ && E().Listo(), "no desktop");
        // TOLVARA_PROGRAMA in the environment runs the scenarios on another build.
        programa_ =
            E().Lanzar(qEnvironmentVariable("TOLVARA_PROGRAMA", QStringLiteral(TOLVARA_PROGRAMA)),
                       {}, QDir::tempPath());
        const auto ventana = E().EsperarVentana(Principal);
        QVERIFY2(ventana, "the window did not open");
        ventana_ = *ventana;
        QVERIFY2(E().EsperarActiva(ventana_), "the window did not get the keyboard");
        QVERIFY2(E().EsperarDibujada(ventana_), "the window was never drawn");
    }
    void cleanup() {
        if (!escritorio_)
            return;
        if (QTest::currentTestFailed())
            E().Guardar(E().Captura(), QString("tolvara-%1").arg(QTest::currentTestFunction()));
        // Nothing of this case may reach the next: no key left down, no
        // window left open.
        for (const char* tecla : {"Return", "space"})
            E().TeclaArriba(tecla);
        if (programa_)
            E().Terminar(programa_);
        programa_ = nullptr;
        QVERIFY2(E().EsperarSinVentana(Principal) && E().EsperarSinVentana(Caja),
                 "the program's windows outlived it");
    }
    void cleanupTestCase() { escritorio_.reset(); }

    // A key held down acts once, whatever box it meets: it closes the box
    // (Enter at once, Space when let go or at its first repeat), and none of
    // its repeats reaches the board behind, where they would play the
    // current cell, the machine's (0, 0), and open an error box. The watch
    // on the desktop starts before the key goes down, and the program takes
    // its input in order: when a new press has opened its box, that box is
    // the only one opened since the key went down.
    void teclaSostenida_data() {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("tecla");
        for (const char* tecla : {"Return", "space"}) {
            for (const char* caja : {"anuncio", "error", "nota del paso atras", "ayuda"})
                QTest::addRow("%s, %s", caja, tecla) << caja << tecla;
        }
    }
    void teclaSostenida() {
        QFETCH(QString, caja);
        QFETCH(QString, tecla);
        if (caja == "anuncio") {
            E().Tecla("F3");
        } else {
            E().Tecla("F2");
            QVERIFY2(EsperarTurno(Verde), "no game started");
            if (caja == "error") {
                E().Tecla(tecla);
            } else if (caja == "ayuda") {
                E().Tecla("F1");
            } else {
                const QPoint imagen = Cliente() + QPoint(5, 150);
                QVERIFY(E().Ejecutar("xdotool", {"mousemove", QString::number(imagen.x()),
                                                 QString::number(imagen.y()), "click", "--repeat",
                                                 "2", "--delay", "80", "1"})
                            .Bien);
            }
        }
        QVERIFY2(EsperarCaja(), "no box opened");
        TEspiaVentanas espia(E());
        QVERIFY2(espia.Listo(), "cannot watch the desktop");
        E().TeclaAbajo(tecla);
        // Held long enough for a dozen repeats.
        E().Esperar(AutorrepeticionRetardoMs + 15 * AutorrepeticionIntervaloMs);
        E().TeclaArriba(tecla);
        QVERIFY2(E().EsperarSinVentana(Caja), "a box is open after the key");
        QVERIFY2(EsperarTurno(Verde), "the user is not to move");
        // A new press acts: on (0, 0) it opens the error box.
        E().Tecla(tecla);
        QVERIFY2(EsperarCaja(), "a new press did not act");
        QCOMPARE(espia.Enmarcadas(), 1); // no box opened while the key was held
    }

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
