// The machine's game tree: its shape, its valuation and its choice, checked
// against hand-worked positions and against a plain recursive minimax over
// whole random games.

#include "Uarboltolvara.h"
#include "minimax_plano.h"
#include "posiciones.h"
#include "vigilancia.h"

#include <QtTest>

#include <random>
#include <set>

using posiciones::Leer;
using posiciones::Posicion;
using posiciones::TPozos;

Q_DECLARE_METATYPE(TPozos)

namespace {
long ContarNodos(const TArbol& nodo) {
    long nodos = 1;
    for (const auto& hijo : nodo.Hijos) {
        if (hijo) {
            nodos += ContarNodos(*hijo);
        }
    }
    return nodos;
}

} // namespace

class TPruebaArbol : public QObject {
    Q_OBJECT

private slots:
    void aperturaDeLaMaquinaJuegaLaColumnaCero();
    void eleccionSegunNivel_data();
    void eleccionSegunNivel();
    void hojaCuentaLasCapturasAnteriores();
    void maquinaSinRespuestaDelUsuarioVuelveAMaximizar();
    void unaSolaSemillaSeExpandeHastaElFondo();
    void destruirLaRaizNoTocaElTableroDelLlamador();
    void nodosPorProfundidad_data();
    void nodosPorProfundidad();
    void partidasAleatoriasConservanSemillasYCoincidenConMinimax_data();
    void partidasAleatoriasConservanSemillasYCoincidenConMinimax();
};

void TPruebaArbol::aperturaDeLaMaquinaJuegaLaColumnaCero() {
    for (std::uint8_t nivel = 1; nivel <= 4; ++nivel) {
        const TArbol raiz(TTablero(0), nivel);
        for (const auto& hijo : raiz.Hijos) {
            QVERIFY(hijo);
            QCOMPARE(hijo->Valorar(), 0);
        }
        QCOMPARE(raiz.MejorJugada(), 0);
    }
}

void TPruebaArbol::eleccionSegunNivel_data() {
    QTest::addColumn<TPozos>("pits");
    QTest::addColumn<int>("nivel");
    QTest::addColumn<int>("jugada");
    QTest::addColumn<QList<int>>("valores"); // per column; absent children skipped

    // Pit 11 sown into pit 0 captures 2 at once; but then the user sows pit 5
    // into pit 6 and captures 3. Column 5 (pit 6) gives nothing away.
    const TPozos trampa{1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 1};
    QTest::newRow("level 1 takes the immediate capture") << trampa << 1 << 0 << QList<int>{2, 0};
    QTest::newRow("level 2 sees the reply") << trampa << 2 << 5 << QList<int>{-1, 0};

    // Columns 2 and 4 both capture 2; the tie goes to the lower column.
    const TPozos empate{1, 0, 0, 0, 0, 0, 1, 5, 0, 3, 0, 0};
    QTest::newRow("tie goes to the lowest column") << empate << 1 << 2 << QList<int>{2, 2, 0};

    // Column 0 empty and every other move worth 0: the first present child.
    const TPozos sinCero{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0};
    QTest::newRow("empty columns are skipped") << sinCero << 1 << 1 << QList<int>{0, 0, 0, 0, 0};
}

void TPruebaArbol::eleccionSegunNivel() {
    QFETCH(TPozos, pits);
    QFETCH(int, nivel);
    QFETCH(int, jugada);
    QFETCH(QList<int>, valores);

    const TArbol raiz(Posicion(pits, 0, 0, 0), static_cast<std::uint8_t>(nivel));
    QList<int> obtenidos;
    for (const auto& hijo : raiz.Hijos) {
        if (hijo) {
            obtenidos << hijo->Valorar();
        }
    }
    QCOMPARE(obtenidos, valores);
    QCOMPARE(raiz.MejorJugada(), jugada);
}

void TPruebaArbol::hojaCuentaLasCapturasAnteriores() {
    const TArbol hoja(Posicion(TPozos{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 10, 4, 0), 0);
    QVERIFY(hoja.EsHoja());
    QCOMPARE(hoja.Valorar(), 6);
}

void TPruebaArbol::maquinaSinRespuestaDelUsuarioVuelveAMaximizar() {
    // The user's row is empty. Pit 6 sown into pit 7 keeps it that way, so
    // the machine moves again below that child; pit 11 feeds pit 0.
    const TArbol raiz(Posicion(TPozos{0, 0, 0, 0, 0, 0, 1, 0, 3, 0, 0, 1}, 0, 0, 0), 2);
    const TArbol& repite = *raiz.Hijos[5];
    QCOMPARE(int(repite.Posicion->DameTurno()), 0);
    std::int32_t maximo = std::numeric_limits<std::int32_t>::min();
    for (const auto& nieto : repite.Hijos) {
        if (nieto) {
            maximo = std::max(maximo, nieto->Valorar());
        }
    }
    QCOMPARE(repite.Valorar(), maximo);
    QCOMPARE(int(raiz.Hijos[0]->Posicion->DameTurno()), 1);
}

void TPruebaArbol::unaSolaSemillaSeExpandeHastaElFondo() {
    // One seed walks around the board: a chain of four moves below the root,
    // although the game would already be over.
    const TArbol raiz(Posicion(TPozos{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, 20, 27, 0), 4);
    QCOMPARE(ContarNodos(raiz), 5L);
    QCOMPARE(raiz.MejorJugada(), 2);
    QCOMPARE(raiz.Valorar(), -7);
}

void TPruebaArbol::destruirLaRaizNoTocaElTableroDelLlamador() {
    TTablero tablero = Posicion(TPozos{3, 5, 0, 1, 4, 6, 2, 3, 7, 1, 0, 4}, 6, 6, 0);
    const TPozos antes = Leer(tablero);
    {
        auto raiz = std::make_unique<TArbol>(tablero, 4);
        QVERIFY(raiz->Posicion.get() != &tablero);
        raiz.reset(); // the sanitizer build checks that every node and board is freed
    }
    QCOMPARE(Leer(tablero), antes);
    QCOMPARE(tablero.Puntos(0), 6);
    QCOMPARE(tablero.Puntos(1), 6);
    QCOMPARE(int(tablero.DameTurno()), 0);
}

void TPruebaArbol::nodosPorProfundidad_data() {
    QTest::addColumn<TPozos>("pits");
    QTest::addColumn<int>("turno");
    QTest::addColumn<QList<long>>("nodos"); // depths 1 to 4

    // Counted independently by the plain recursion as well; the figures pin
    // the rules so that a change in sowing or turn passing shows up here.
    QTest::newRow("opening, machine first")
        << TPozos{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4} << 0 << QList<long>{7, 43, 233, 1247};
    QTest::newRow("opening, user first")
        << TPozos{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4} << 1 << QList<long>{7, 43, 233, 1247};
    QTest::newRow("late game with passes")
        << TPozos{0, 0, 1, 0, 2, 0, 0, 1, 0, 0, 3, 0} << 0 << QList<long>{3, 9, 23, 67};
    // With 48 seeds a sown pit stays empty until the other side refills it,
    // so no real position fills the tree. This one holds far more seeds: no
    // pit empties and no capture happens within four moves, so the tree is
    // as wide as it can be.
    QTest::newRow("deep pits: the widest tree")
        << TPozos{27, 38, 19, 11, 37, 22, 33, 11, 19, 11, 37, 32} << 0
        << QList<long>{7, 43, 259, 1555};
}

void TPruebaArbol::nodosPorProfundidad() {
    QFETCH(TPozos, pits);
    QFETCH(int, turno);
    QFETCH(QList<long>, nodos);
    const TTablero tablero = Posicion(pits, 0, 0, turno);
    for (int d = 1; d <= 4; ++d) {
        const TArbol raiz(tablero, static_cast<std::uint8_t>(d));
        QCOMPARE(ContarNodos(raiz), minimax_plano::Nodos(tablero, d));
        QCOMPARE(ContarNodos(raiz), nodos[d - 1]);
    }
}

void TPruebaArbol::partidasAleatoriasConservanSemillasYCoincidenConMinimax_data() {
    QTest::addColumn<int>("primero");
    QTest::addColumn<int>("nivel");
    for (int primero : {1, 0}) {
        for (int nivel = 1; nivel <= 4; ++nivel) {
            QTest::addRow("%s first, level %d", primero ? "user" : "machine", nivel)
                << primero << nivel;
        }
    }
}

void TPruebaArbol::partidasAleatoriasConservanSemillasYCoincidenConMinimax() {
    QFETCH(int, primero);
    QFETCH(int, nivel);
    constexpr int kPartidas = 25;
    // Every game ends, or comes back to a position it has been in (from there
    // it may go round for ever); all of them do so long before this.
    constexpr int kTurnosComoMucho = 400;

    for (int partida = 0; partida < kPartidas; ++partida) {
        std::mt19937 azar(static_cast<unsigned>(1000 * nivel + 100 * primero + partida));
        TTablero t(static_cast<std::uint8_t>(primero));
        const auto n = static_cast<std::uint8_t>(nivel);
        vigilancia::TVigia apertura(t, n);
        JugarMaquina(t, n, apertura);
        QVERIFY2(!apertura.Fallo(), apertura.Fallo());
        std::set<vigilancia::TClave> vistas;
        int turnos = 0;
        while (!t.FinPartida() && vistas.insert(vigilancia::Clave(t)).second) {
            vigilancia::TVigia vigia(t, n);
            JugarUsuario(t, {vigilancia::Legal(t, static_cast<unsigned>(azar())), 1}, n, vigia);
            QVERIFY2(!vigia.Fallo(), vigia.Fallo());
            QVERIFY(vigia.Jugadas() >= 1);
            QVERIFY2(++turnos < kTurnosComoMucho, "the game ends or repeats a position");
        }
    }
}

QTEST_APPLESS_MAIN(TPruebaArbol)
#include "tst_arbol.moc"
