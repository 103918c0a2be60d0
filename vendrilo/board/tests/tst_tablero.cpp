// The rules of the sowing game: sowing, captures, passing the turn, the end
// of the game and the cell addressing, each as a table of positions.

#include "Utablerotolvara.h"
#include "posiciones.h"

#include <QtTest>

using posiciones::Leer;
using posiciones::Posicion;
using posiciones::TPozos;

// Qt's metatype system has to know the type before it can be a column in the data tables below.
Q_DECLARE_METATYPE(TPozos)

namespace {
// Used when comparing boards after a move: a failed QCOMPARE on two strings prints both, so all
// twelve pits can be read side by side in pit order.
QString Texto(const TPozos& pits) {
    QStringList partes;
    for (int s : pits) {
        partes << QString::number(s);
    }
    return partes.join(' ');
}
} // namespace

class TPruebaTablero : public QObject {
    Q_OBJECT

private slots:
    void nuevoTableroEmpiezaConCuatroEnCadaCasilla_data();
    void nuevoTableroEmpiezaConCuatroEnCadaCasilla();
    void moverSiembraYCaptura_data();
    void moverSiembraYCaptura();
    void cambiarTurnoPasaSoloAQuienTieneSemillas_data();
    void cambiarTurnoPasaSoloAQuienTieneSemillas();
    void finPartidaSegunSemillasRestantes_data();
    void finPartidaSegunSemillasRestantes();
    void celdasSeLeenEnOrdenDeSiembra_data();
    void celdasSeLeenEnOrdenDeSiembra();
    void puntosDeCadaLado_data();
    void puntosDeCadaLado();
};

void TPruebaTablero::nuevoTableroEmpiezaConCuatroEnCadaCasilla_data() {
    QTest::addColumn<int>("primero");
    QTest::newRow("user first") << 1;
    QTest::newRow("machine first") << 0;
}

void TPruebaTablero::nuevoTableroEmpiezaConCuatroEnCadaCasilla() {
    QFETCH(int, primero);
    const TTablero t(static_cast<std::uint8_t>(primero));
    QCOMPARE(Leer(t), TPozos({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
    QCOMPARE(t.Puntos(0), 0);
    QCOMPARE(t.Puntos(1), 0);
    QCOMPARE(int(t.DameTurno()), primero);
    QVERIFY(t.PuedeJugar());
    QVERIFY(!t.FinPartida());
}

void TPruebaTablero::moverSiembraYCaptura_data() {
    QTest::addColumn<TPozos>("antes");
    QTest::addColumn<int>("maq");
    QTest::addColumn<int>("usu");
    QTest::addColumn<int>("turno");
    QTest::addColumn<int>("columna");
    QTest::addColumn<int>("fila");
    QTest::addColumn<TPozos>("despues");
    QTest::addColumn<int>("maqDespues");
    QTest::addColumn<int>("usuDespues");

    QTest::newRow("opening, user plays pit 5: lands on 5 seeds, no capture")
        << TPozos{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4} << 0 << 0 << 1 << 5 << 1
        << TPozos{4, 4, 4, 4, 4, 0, 5, 5, 5, 5, 4, 4} << 0 << 0;
    QTest::newRow("single seed makes 2 on the machine's row: captured, chain stops at pit 5")
        << TPozos{4, 4, 4, 4, 4, 1, 1, 4, 4, 4, 4, 4} << 3 << 3 << 1 << 5 << 1
        << TPozos{4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 4} << 3 << 5;
    QTest::newRow("chain runs back into the mover's own row")
        << TPozos{4, 4, 4, 4, 2, 1, 2, 4, 4, 4, 4, 4} << 4 << 3 << 1 << 4 << 1
        << TPozos{4, 4, 4, 4, 0, 0, 0, 4, 4, 4, 4, 4} << 4 << 8;
    QTest::newRow("machine sows across the end of the board and captures two pits")
        << TPozos{0, 0, 0, 0, 2, 1, 4, 4, 4, 4, 4, 6} << 10 << 9 << 0 << 0 << 0
        << TPozos{1, 1, 1, 1, 0, 0, 4, 4, 4, 4, 4, 0} << 15 << 9;
    QTest::newRow("machine chain goes back around the end into its own row")
        << TPozos{1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 1} << 4 << 4 << 0 << 1 << 0
        << TPozos{0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0} << 8 << 4;
    QTest::newRow("user lands 2 on its own row: nothing captured")
        << TPozos{2, 4, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4} << 3 << 2 << 1 << 0 << 1
        << TPozos{0, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4} << 3 << 2;
    QTest::newRow("machine lands 3 on its own row: nothing captured")
        << TPozos{4, 4, 4, 4, 4, 4, 1, 2, 4, 4, 4, 4} << 2 << 3 << 0 << 5 << 0
        << TPozos{4, 4, 4, 4, 4, 4, 0, 3, 4, 4, 4, 4} << 2 << 3;
    QTest::newRow("twelve seeds: the start pit gets the twelfth back and is the landing pit")
        << TPozos{12, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3} << 2 << 1 << 1 << 0 << 1
        << TPozos{1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4} << 2 << 1;
    QTest::newRow("thirteen seeds from pit 2 land on pit 3 (own row, 3 seeds): no capture")
        << TPozos{3, 3, 13, 1, 3, 3, 3, 3, 3, 3, 3, 3} << 2 << 2 << 1 << 2 << 1
        << TPozos{4, 4, 1, 3, 4, 4, 4, 4, 4, 4, 4, 4} << 2 << 2;
    QTest::newRow("a lap that ends on the machine's row captures there")
        << TPozos{3, 3, 3, 3, 3, 13, 0, 3, 3, 3, 3, 3} << 3 << 2 << 1 << 5 << 1
        << TPozos{4, 4, 4, 4, 4, 1, 0, 4, 4, 4, 4, 4} << 3 << 4;
    QTest::newRow("an empty pit changes nothing")
        << TPozos{0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4} << 2 << 2 << 1 << 0 << 1
        << TPozos{0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4} << 2 << 2;
}

void TPruebaTablero::moverSiembraYCaptura() {
    QFETCH(TPozos, antes);
    QFETCH(int, maq);
    QFETCH(int, usu);
    QFETCH(int, turno);
    QFETCH(int, columna);
    QFETCH(int, fila);
    QFETCH(TPozos, despues);
    QFETCH(int, maqDespues);
    QFETCH(int, usuDespues);

    TTablero t = Posicion(antes, maq, usu, turno);
    t.Mover(columna, fila);
    QCOMPARE(Texto(Leer(t)), Texto(despues));
    QCOMPARE(t.Puntos(0), maqDespues);
    QCOMPARE(t.Puntos(1), usuDespues);
    QCOMPARE(int(t.DameTurno()), turno);
}

void TPruebaTablero::cambiarTurnoPasaSoloAQuienTieneSemillas_data() {
    QTest::addColumn<TPozos>("pits");
    QTest::addColumn<int>("turno");
    QTest::addColumn<int>("turnoDespues");
    const TPozos inicio{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    const TPozos soloUsuario{4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0};
    const TPozos soloMaquina{0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4};
    const TPozos vacio{};
    QTest::newRow("user passes to the machine") << inicio << 1 << 0;
    QTest::newRow("machine passes to the user") << inicio << 0 << 1;
    QTest::newRow("machine without seeds: the user keeps the move") << soloUsuario << 1 << 1;
    QTest::newRow("user without seeds: the machine keeps the move") << soloMaquina << 0 << 0;
    QTest::newRow("empty board, user to move: unchanged") << vacio << 1 << 1;
    QTest::newRow("empty board, machine to move: unchanged") << vacio << 0 << 0;
}

void TPruebaTablero::cambiarTurnoPasaSoloAQuienTieneSemillas() {
    QFETCH(TPozos, pits);
    QFETCH(int, turno);
    QFETCH(int, turnoDespues);
    TTablero t = Posicion(pits, 0, 0, turno);
    t.CambiarTurno();
    QCOMPARE(int(t.DameTurno()), turnoDespues);
    QCOMPARE(Leer(t), pits);
}

void TPruebaTablero::finPartidaSegunSemillasRestantes_data() {
    QTest::addColumn<TPozos>("pits");
    QTest::addColumn<int>("turno");
    QTest::addColumn<bool>("fin");
    QTest::newRow("no seed") << TPozos{} << 1 << true;
    QTest::newRow("one seed") << TPozos{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0} << 0 << true;
    QTest::newRow("pits 11 and 0, machine to move: it can capture")
        << TPozos{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1} << 0 << false;
    QTest::newRow("pits 11 and 0, user to move")
        << TPozos{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1} << 1 << true;
    QTest::newRow("pits 5 and 6, user to move: it can capture")
        << TPozos{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0} << 1 << false;
    QTest::newRow("pits 5 and 6, machine to move")
        << TPozos{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0} << 0 << true;
    QTest::newRow("both seeds in one pit")
        << TPozos{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 1 << true;
    QTest::newRow("pits 4 and 5, user to move")
        << TPozos{0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0} << 1 << true;
    QTest::newRow("pits 6 and 7, machine to move")
        << TPozos{0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0} << 0 << true;
    QTest::newRow("three seeds") << TPozos{1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0} << 1 << false;
}

void TPruebaTablero::finPartidaSegunSemillasRestantes() {
    QFETCH(TPozos, pits);
    QFETCH(int, turno);
    QFETCH(bool, fin);
    // Scores play no part: a lopsided score must not change the answer.
    QCOMPARE(Posicion(pits, 40, 2, turno).FinPartida(), fin);
}

void TPruebaTablero::celdasSeLeenEnOrdenDeSiembra_data() {
    QTest::addColumn<int>("columna");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("pit");
    QTest::newRow("(0, 0) is pit 11") << 0 << 0 << 11;
    QTest::newRow("(5, 0) is pit 6") << 5 << 0 << 6;
    QTest::newRow("(3, 0) is pit 8") << 3 << 0 << 8;
    QTest::newRow("(0, 1) is pit 0") << 0 << 1 << 0;
    QTest::newRow("(5, 1) is pit 5") << 5 << 1 << 5;
    QTest::newRow("any non-zero row is the user's") << 2 << 7 << 2;
}

void TPruebaTablero::celdasSeLeenEnOrdenDeSiembra() {
    QFETCH(int, columna);
    QFETCH(int, fila);
    QFETCH(int, pit);
    TPozos pits{};
    for (int p = 0; p < 12; ++p) {
        pits[static_cast<std::size_t>(p)] = 10 + p; // every pit tells its own number
    }
    TTablero t = Posicion(pits, 0, 0, 1);
    QCOMPARE(t.Semillas(columna, fila), 10 + pit);
    QVERIFY(t.TieneSemillas(columna, fila));
    pits[static_cast<std::size_t>(pit)] = 0;
    QVERIFY(!Posicion(pits, 0, 0, 1).TieneSemillas(columna, fila));
}

void TPruebaTablero::puntosDeCadaLado_data() {
    QTest::addColumn<int>("lado");
    QTest::addColumn<int>("puntos");
    QTest::newRow("side 1 is the user") << 1 << 9;
    QTest::newRow("side 0 is the machine") << 0 << 7;
    QTest::newRow("side 2 counts as the machine") << 2 << 7;
    QTest::newRow("side 255 counts as the machine") << 255 << 7;
}

void TPruebaTablero::puntosDeCadaLado() {
    QFETCH(int, lado);
    QFETCH(int, puntos);
    QCOMPARE(Posicion(TPozos{}, 7, 9, 0).Puntos(static_cast<std::uint8_t>(lado)), puntos);
}

QTEST_APPLESS_MAIN(TPruebaTablero)
#include "tst_tablero.moc"
