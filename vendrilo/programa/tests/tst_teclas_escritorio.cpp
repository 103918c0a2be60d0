// The real program on a real desktop (Xvfb with openbox), driven by real X
// keys and the window manager: the digits play the user's pits, a close
// asked for during a move is answered once the move is over, and a window
// destroyed by another program ends the program. One desktop for all; each
// test starts its own program.
#include "Escritorio.h"
#include "PantallaTolvara.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

using namespace pantalla_tolvara;

const QString Pregunta = QStringLiteral("Confirm");

} // namespace

class TPruebaTeclasEscritorio : public QObject {
    Q_OBJECT

    std::unique_ptr<TEscritorio> escritorio_;
    QProcess* programa_ = nullptr;
    TVentanaX ventana_;

    TEscritorio& E() { return *escritorio_; }

    QColor Turno() {
        const QPoint cliente = OrigenTablero(ventana_.Marco);
        return E().Captura(QRect(cliente + QPoint(52, 84), QSize(1, 1))).pixelColor(0, 0);
    }
    // Polls the turn square until it shows `color`.
    bool EsperarTurno(const QColor& color, int ms = 20000) {
        QDeadlineTimer fin(ms);
        do {
            if (Parecido(Turno(), color))
                return true;
            E().Esperar(100);
        } while (!fin.hasExpired());
        return false;
    }
    // Whether the slow display is writing a cell: one of the board's cells
    // shows its tint.
    bool Sembrando() {
        const QPoint cliente = OrigenTablero(ventana_.Marco);
        const QImage tablero = E().Captura(QRect(cliente + QPoint(112, 48), QSize(6 * 43, 2 * 43)));
        for (int y = 0; y < tablero.height(); y += 4)
            for (int x = 0; x < tablero.width(); x += 4)
                if (Parecido(tablero.pixelColor(x, y), TinteSiembra))
                    return true;
        return false;
    }
    // The title bar's close button, as the window manager sends it.
    bool CerrarDesdeElGestor() {
        return E().Ejecutar(QStringLiteral("wmctrl"), {"-i", "-c", Hex(ventana_.Id)}).Bien;
    }
    bool Termina(int ms = 20000) {
        return programa_->state() == QProcess::NotRunning || programa_->waitForFinished(ms);
    }

private slots:
    void initTestCase() {
        escritorio_ = std::make_unique<TEscritorio>();
        QVERIFY2(E().Listo(), qPrintable(E().Error()));
    }
    void init() {
        programa_ = E().Lanzar(QStringLiteral(TOLVARA_PROGRAMA), {}, QDir::tempPath());
        const auto ventana = E().EsperarVentana(Principal, 30000);
        QVERIFY2(ventana, "the window did not open");
        ventana_ = *ventana;
        // Keys go to the window that has the keyboard, and a pixel means
        // something once the window is drawn.
        QVERIFY2(E().EsperarActiva(ventana_), "the window did not get the keyboard");
        QVERIFY2(E().EsperarDibujada(ventana_), "the window was never drawn");
    }
    void cleanup() {
        if (QTest::currentTestFailed())
            E().Guardar(E().Captura(), QString("teclas-%1").arg(QTest::currentTestFunction()));
        if (programa_->state() != QProcess::NotRunning) {
            programa_->kill();
            programa_->waitForFinished(5000);
        }
        E().EsperarSinVentana(Principal);
    }
    void cleanupTestCase() { escritorio_.reset(); }

    // A digit of the main row, then one of the keypad: each plays the user's
    // pit of its number at once, from wherever the current cell was, and the
    // machine's announcement follows.
    void cifrasJueganSuCasilla() {
        E().Tecla("F2");
        QVERIFY(EsperarTurno(Verde));
        // Pit 3 holds 4 seeds: the move is accepted, the machine is to move.
        E().Tecla("3");
        QVERIFY(E().EsperarVentana(Caja));
        QVERIFY(EsperarTurno(Azul));
        E().Tecla("Return");
        QVERIFY(E().EsperarSinVentana(Caja));
        QVERIFY(EsperarTurno(Verde));
        // Pit 6 now holds 5 or more seeds, whatever the machine played.
        E().Tecla("KP_6");
        QVERIFY(E().EsperarVentana(Caja));
        QVERIFY(EsperarTurno(Azul));
        E().Tecla("Return");
        QVERIFY(E().EsperarSinVentana(Caja));
    }

    // Closed twice from the title bar while the announcement is open: the
    // question comes once, after the move; No keeps the game.
    void cierreDuranteElAnuncio() {
        E().Tecla("F3");
        const auto caja = E().EsperarVentana(Caja);
        QVERIFY(caja);
        TEspiaVentanas espia(E());
        QVERIFY2(espia.Listo(), "cannot watch the desktop");
        espia.Seguir(caja->Id);
        QVERIFY(CerrarDesdeElGestor());
        QVERIFY(CerrarDesdeElGestor());
        E().Tecla("Return");
        QVERIFY(E().EsperarVentana(Pregunta));
        QCOMPARE(E().Contar(Pregunta), 1);
        // The question was framed once, after the announcement had gone.
        const QString orden = espia.Orden();
        QVERIFY2(orden.count(u'E') == 1 && orden.indexOf(u'R') >= 0 &&
                     orden.indexOf(u'R') < orden.indexOf(u'E'),
                 qPrintable(QStringLiteral("windows framed (E) and withdrawn (R): ") + orden));
        QVERIFY(Parecido(Turno(), Verde));
        E().Tecla("Escape");
        QVERIFY(E().EsperarSinVentana(Pregunta));
        // Asked once only: no second question follows.
        QDeadlineTimer fin(2000);
        while (!fin.hasExpired()) {
            QCOMPARE(E().Contar(Pregunta), 0);
            E().Esperar(200);
        }
        QCOMPARE(programa_->state(), QProcess::Running);
        QCOMPARE(E().Contar(Principal), 1);
    }

    // Closed while the slow display runs: Yes, the farewell, and the end.
    void cierreDuranteElRetardo() {
        E().Tecla("ctrl+y");
        E().Tecla("F2");
        QVERIFY2(E().EsperarQue([&] { return Sembrando(); }), "the slow display did not start");
        QVERIFY(CerrarDesdeElGestor());
        QCOMPARE(E().Contar(Pregunta), 0);
        QVERIFY(E().EsperarVentana(Pregunta, 60000));
        // The display was over before the question: the board shows the user's turn.
        QVERIFY(Parecido(Turno(), Verde));
        E().Tecla("Return");
        QVERIFY(E().EsperarVentana(Caja));
        E().Tecla("Return");
        QVERIFY(Termina());
        QCOMPARE(programa_->exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa_->exitCode(), 0);
    }

    // Another program destroys the window (not a close request): the game
    // ends, also in the middle of a move with its box open.
    void ventanaDestruida_data() {
        QTest::addColumn<bool>("duranteJugada");
        QTest::newRow("idle") << false;
        QTest::newRow("during the announcement") << true;
    }
    void ventanaDestruida() {
        QFETCH(bool, duranteJugada);
        if (duranteJugada) {
            E().Tecla("F3");
            QVERIFY(E().EsperarVentana(Caja));
        }
        QVERIFY(E().Ejecutar(QStringLiteral("xdotool"), {"windowclose", ventana_.Id}).Bien);
        QVERIFY(Termina());
        QCOMPARE(programa_->exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa_->exitCode(), 0);
        QVERIFY(E().EsperarSinVentana(Caja));
    }
};

QTEST_GUILESS_MAIN(TPruebaTeclasEscritorio)
#include "tst_teclas_escritorio.moc"
