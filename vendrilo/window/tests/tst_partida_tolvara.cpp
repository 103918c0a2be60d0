// The flow of one turn: which moves are refused, and what a turn reports, in
// which order, for the window to show.

#include "UPartidaTolvara.h"
#include "posiciones.h"

#include <QtTest>

using posiciones::Pits;
using posiciones::Posicion;

Q_DECLARE_METATYPE(Pits)
Q_DECLARE_METATYPE(TRechazo)

namespace {

// Writes every report as a short word, with the board's turn at that moment.
class TActa final : public TInformeTurno {
public:
    explicit TActa(const TTablero& tablero) : tablero_(tablero) {}
    void AnunciarJugada(int columna) override {
        lineas << QStringLiteral("anuncio %1").arg(columna);
    }
    void MostrarJugada(TCelda desde) override {
        lineas << QStringLiteral("muestra %1,%2 turno %3")
                      .arg(desde.Col)
                      .arg(desde.Fila)
                      .arg(tablero_.DameTurno());
    }
    void TerminarPartida(TCelda desde) override {
        lineas << QStringLiteral("fin %1,%2").arg(desde.Col).arg(desde.Fila);
    }
    QStringList lineas;

private:
    const TTablero& tablero_;
};

} // namespace

class TstPartidaTolvara : public QObject {
    Q_OBJECT

private slots:
    void comprobarJugada_data();
    void comprobarJugada();
    void turno_data();
    void turno();
    void veredicto();
};

void TstPartidaTolvara::comprobarJugada_data() {
    QTest::addColumn<Pits>("pits");
    QTest::addColumn<int>("turno");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("fila");
    QTest::addColumn<TRechazo>("rechazo");

    const Pits hueco{4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 8};
    QTest::newRow("own pit with seeds") << hueco << 1 << 0 << 1 << TRechazo::Ninguno;
    QTest::newRow("own empty pit") << hueco << 1 << 1 << 1 << TRechazo::CasillaVacia;
    QTest::newRow("machine's pit") << hueco << 1 << 0 << 0 << TRechazo::CasillaContraria;
    QTest::newRow("machine to move") << hueco << 0 << 0 << 1 << TRechazo::CasillaContraria;
    QTest::newRow("machine to move, empty pit")
        << hueco << 0 << 1 << 1 << TRechazo::CasillaContraria;
}

void TstPartidaTolvara::comprobarJugada() {
    QFETCH(Pits, pits);
    QFETCH(int, turno);
    QFETCH(int, col);
    QFETCH(int, fila);
    QFETCH(TRechazo, rechazo);
    const TTablero tablero = Posicion(pits, 0, 0, turno);
    QCOMPARE(ComprobarJugada(tablero, {col, fila}), rechazo);
}

void TstPartidaTolvara::turno_data() {
    QTest::addColumn<Pits>("pits");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("informe");

    QTest::newRow("the user's move, then one reply from the machine")
        << Pits{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4} << 2
        << QStringList{"muestra 2,1 turno 0", "anuncio 0", "muestra 0,0 turno 1"};
    // The user's last seed goes over to the machine's row; the machine's
    // first reply stays on its own row, so it moves again before the user,
    // and its second reply feeds the user's row.
    QTest::newRow("the machine moves again while the user has no seed")
        << Pits{0, 0, 0, 0, 0, 1, 0, 1, 3, 0, 0, 0} << 5
        << QStringList{"muestra 5,1 turno 0", "anuncio 3", "muestra 3,0 turno 0", "anuncio 0",
                       "muestra 0,0 turno 1"};
    // Two seeds in pit 4: the second lands in pit 6, which holds 2, and
    // captures 3; one seed is left, so the game is over at once.
    QTest::newRow("a move that ends the game reports only the end")
        << Pits{0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0} << 4 << QStringList{"fin 4,1"};
}

void TstPartidaTolvara::turno() {
    QFETCH(Pits, pits);
    QFETCH(int, col);
    QFETCH(QStringList, informe);
    TTablero tablero = Posicion(pits, 0, 0, 1);
    const int semillas = posiciones::TotalSemillas(tablero);
    TActa acta(tablero);
    JugarUsuario(tablero, {col, 1}, 1, acta);
    QCOMPARE(acta.lineas, informe);
    QCOMPARE(posiciones::TotalSemillas(tablero), semillas);
}

void TstPartidaTolvara::veredicto() {
    QVERIFY(GanaUsuario(Posicion(Pits{}, 24, 24, 1)));
    QVERIFY(GanaUsuario(Posicion(Pits{}, 20, 28, 0)));
    QVERIFY(!GanaUsuario(Posicion(Pits{}, 25, 23, 1)));
}

QTEST_APPLESS_MAIN(TstPartidaTolvara)
#include "tst_partida_tolvara.moc"
