// The turn without a window: the sowing-order walk over the cells, snapshots,
// which moves are refused, and what a turn reports, in which order, for the
// window to show.

#include "UPartidaTolvara.h"
#include "celdas.h"
#include "posiciones.h"

#include <QtTest>

using posiciones::Posicion;
using posiciones::TPozos;

Q_DECLARE_METATYPE(TPozos)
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

class TPruebaPartidaTolvara : public QObject {
    Q_OBJECT

private slots:
    // Twelve steps in sowing order: along the bottom row to the right, up,
    // along the top row to the left, down.
    void recorrido_data() {
        QTest::addColumn<TCelda>("inicio");
        QTest::addColumn<QList<TCelda>>("esperado");
        QTest::newRow("desde (3, 0)")
            << TCelda{3, 0} << QList<TCelda>{{3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {1, 1},
                                             {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 0}, {4, 0}};
        QTest::newRow("desde (0, 1)")
            << TCelda{0, 1} << QList<TCelda>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                                             {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}};
        QTest::newRow("desde (5, 1), la esquina de subida")
            << TCelda{5, 1} << QList<TCelda>{{5, 1}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0},
                                             {0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
        QTest::newRow("fila distinta de 0 cuenta como la 1")
            << TCelda{4, 7} << QList<TCelda>{{4, 1}, {5, 1}, {5, 0}, {4, 0}, {3, 0}, {2, 0},
                                             {1, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}};
    }
    void recorrido() {
        QFETCH(TCelda, inicio);
        QFETCH(QList<TCelda>, esperado);
        const auto pasos = RecorridoSiembra(inicio);
        QCOMPARE(QList<TCelda>(pasos.begin(), pasos.end()), esperado);
    }

    // A snapshot lists the pits in pit order and the two scores, and puts
    // the same position back with the side to move it is given.
    void instantanea() {
        TTablero tablero(1);
        tablero.Mover(5, 1);    // pits 6 to 9 get a seed
        tablero.CambiarTurno(); // the machine
        tablero.Mover(0, 0);    // pit 11 into pits 0 to 3
        const TInstantanea foto = Instantanea(tablero);
        QCOMPARE(foto, (TInstantanea{5, 5, 5, 5, 4, 0, 5, 5, 5, 5, 4, 0, 0, 0}));

        TTablero otro(0);
        RestaurarInstantanea(otro, foto, 1);
        QCOMPARE(Instantanea(otro), foto);
        QCOMPARE(int(otro.DameTurno()), 1);
        QCOMPARE(otro.Semillas(0, 0), 0); // pit 11
        QCOMPARE(otro.Semillas(1, 0), 4); // pit 10
        RestaurarInstantanea(otro, foto, 0);
        QCOMPARE(Instantanea(otro), foto);
        QCOMPARE(int(otro.DameTurno()), 0);
    }

    // The scores go into the snapshot and come back with it; a copy of the
    // board keeps the position and the side to move.
    void instantaneaConPuntos() {
        TTablero tablero(1);
        const std::uint8_t pozos[12] = {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 3};
        tablero.Restaurar(pozos, 30, 13, 1);
        tablero.Mover(5, 1); // captures pit 6
        const TInstantanea foto = Instantanea(tablero);
        QCOMPARE(foto, (TInstantanea{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 30, 15}));

        TTablero otro(0);
        RestaurarInstantanea(otro, foto, 1);
        QCOMPARE(otro.Puntos(0), 30);
        QCOMPARE(otro.Puntos(1), 15);
        const TTablero copia(otro);
        QCOMPARE(Instantanea(copia), foto);
        QCOMPARE(int(copia.DameTurno()), 1);
    }

    void comprobarJugada_data();
    void comprobarJugada();
    void turno_data();
    void turno();
    void veredicto();
};

void TPruebaPartidaTolvara::comprobarJugada_data() {
    QTest::addColumn<TPozos>("pits");
    QTest::addColumn<int>("turno");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("fila");
    QTest::addColumn<TRechazo>("rechazo");

    const TPozos hueco{4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 8};
    QTest::newRow("own pit with seeds") << hueco << 1 << 0 << 1 << TRechazo::Ninguno;
    QTest::newRow("own empty pit") << hueco << 1 << 1 << 1 << TRechazo::CasillaVacia;
    QTest::newRow("machine's pit") << hueco << 1 << 0 << 0 << TRechazo::CasillaContraria;
    QTest::newRow("machine to move") << hueco << 0 << 0 << 1 << TRechazo::CasillaContraria;
    QTest::newRow("machine to move, empty pit")
        << hueco << 0 << 1 << 1 << TRechazo::CasillaContraria;
}

void TPruebaPartidaTolvara::comprobarJugada() {
    QFETCH(TPozos, pits);
    QFETCH(int, turno);
    QFETCH(int, col);
    QFETCH(int, fila);
    QFETCH(TRechazo, rechazo);
    const TTablero tablero = Posicion(pits, 0, 0, turno);
    QCOMPARE(ComprobarJugada(tablero, {col, fila}), rechazo);
}

void TPruebaPartidaTolvara::turno_data() {
    QTest::addColumn<TPozos>("pits");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("informe");

    QTest::newRow("the user's move, then one reply from the machine")
        << TPozos{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4} << 2
        << QStringList{"muestra 2,1 turno 0", "anuncio 0", "muestra 0,0 turno 1"};
    // The user's last seed goes over to the machine's row; the machine's
    // first reply stays on its own row, so it moves again before the user,
    // and its second reply feeds the user's row.
    QTest::newRow("the machine moves again while the user has no seed")
        << TPozos{0, 0, 0, 0, 0, 1, 0, 1, 3, 0, 0, 0} << 5
        << QStringList{"muestra 5,1 turno 0", "anuncio 3", "muestra 3,0 turno 0", "anuncio 0",
                       "muestra 0,0 turno 1"};
    // Two seeds in pit 4: the second lands in pit 6, which holds 2, and
    // captures 3; one seed is left, so the game is over at once.
    QTest::newRow("a move that ends the game reports only the end")
        << TPozos{0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0} << 4 << QStringList{"fin 4,1"};
}

void TPruebaPartidaTolvara::turno() {
    QFETCH(TPozos, pits);
    QFETCH(int, col);
    QFETCH(QStringList, informe);
    TTablero tablero = Posicion(pits, 0, 0, 1);
    const int semillas = posiciones::TotalSemillas(tablero);
    TActa acta(tablero);
    JugarUsuario(tablero, {col, 1}, 1, acta);
    QCOMPARE(acta.lineas, informe);
    QCOMPARE(posiciones::TotalSemillas(tablero), semillas);
}

void TPruebaPartidaTolvara::veredicto() {
    QVERIFY(GanaUsuario(Posicion(TPozos{}, 24, 24, 1)));
    QVERIFY(GanaUsuario(Posicion(TPozos{}, 20, 28, 0)));
    QVERIFY(!GanaUsuario(Posicion(TPozos{}, 25, 23, 1)));
}

QTEST_APPLESS_MAIN(TPruebaPartidaTolvara)
#include "tst_partida_tolvara.moc"
