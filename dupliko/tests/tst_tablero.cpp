// The rules of a click on a card: ignored clicks, matches in either order,
// misses, points, the turn read back from the labels, and Fallos.

#include "Tablero.h"

#include <QTest>

namespace {

// Four pairs: picture k on cards k and k + 4.
TablaParejas parejasDePrueba() {
    // Value-initialising the table leaves any row past the fourth at zero. Callers pass the count
    // 4 beside it, so those rows are not pairs.
    TablaParejas t{};
    for (int k = 0; k < 4; ++k)
        t[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(k),
                                          static_cast<std::int16_t>(k + 4)};
    return t;
}

// A board ready to play together with the names and miss count it works on. Both names given means
// two players; an empty nombre2 means one.
struct Partida {
    explicit Partida(const QString& nombre1, const QString& nombre2 = QString(), int fallos = 0)
        : modulo{0, nombre1, nombre2, static_cast<std::int16_t>(fallos)}, tablero(modulo) {
        // The pairs and then the players are set on a board that has just been reset. With one
        // player, Fallos is already back to 0 when this constructor ends, whatever was passed in.
        tablero.Reiniciar();
        tablero.FijarParejas(4, parejasDePrueba());
        tablero.PrepararJugadores();
    }
    // Turns two cards; a miss is ended as the window does after its pause.
    Jugada intento(int a, int b) {
        // The first result is dropped, so the caller must pass a face-down card with no attempt
        // waiting. If this click were ignored, the click on b would open an attempt instead of
        // closing one.
        tablero.Voltear(a);
        const Jugada j = tablero.Voltear(b);
        // The second card is enough here, because the board remembers the first. Without this step
        // both cards would stay face up and later clicks on them would be ignored.
        if (j == Jugada::Fallo)
            tablero.DevolverFallo(b);
        return j;
    }
    // Declared before the board because members are built in this order and the board is
    // constructed from it. The tests read Fallos here to see what the board wrote.
    Module1 modulo;
    Tablero tablero;
};

} // namespace

class TPruebaTablero : public QObject {
    Q_OBJECT
private slots:
    void clicsSobreCartasVistasNoCuentan();
    void parejaEnCualquierOrden_data();
    void parejaEnCualquierOrden();
    void unJugadorCompleto();
    void unJugadorEmpiezaSinFallos();
    void dosJugadoresTurnoYPuntos();
    void dosJugadoresConNombresIguales();
    void primerJugadorLoEncuentraTodo();
    void fallosSeDetienenEn32767();
};

void TPruebaTablero::clicsSobreCartasVistasNoCuentan() {
    Partida p(QStringLiteral("Ana"));
    QCOMPARE(p.tablero.Voltear(2), Jugada::Primera);
    QCOMPARE(p.tablero.Voltear(2), Jugada::Ignorada);
    QCOMPARE(p.tablero.CartasVueltas(), 1);
    QCOMPARE(p.tablero.CartaAnterior(), 2);
    QCOMPARE(p.tablero.Voltear(6), Jugada::Pareja); // the attempt still waited for its second card
    QCOMPARE(p.tablero.Voltear(6), Jugada::Ignorada);
    QCOMPARE(p.tablero.Voltear(1), Jugada::Primera);
    QCOMPARE(p.tablero.Voltear(2), Jugada::Ignorada); // matched card while an attempt waits
    QCOMPARE(p.tablero.CartasVueltas(), 3);
    QCOMPARE(p.tablero.CartaAnterior(), 1);
}

void TPruebaTablero::parejaEnCualquierOrden_data() {
    QTest::addColumn<int>("primera");
    QTest::addColumn<int>("segunda");
    QTest::addColumn<Jugada>("jugada");
    QTest::newRow("column 0 first") << 1 << 5 << Jugada::Pareja;
    QTest::newRow("column 1 first") << 5 << 1 << Jugada::Pareja;
    QTest::newRow("different pictures") << 1 << 2 << Jugada::Fallo;
    QTest::newRow("two cards of different rows") << 4 << 5 << Jugada::Fallo;
}

void TPruebaTablero::parejaEnCualquierOrden() {
    QFETCH(int, primera);
    QFETCH(int, segunda);
    QFETCH(Jugada, jugada);
    Partida p(QStringLiteral("Ana"));
    QCOMPARE(p.intento(primera, segunda), jugada);
    const bool acierto = jugada == Jugada::Pareja;
    QCOMPARE(p.tablero.BocaArriba(primera), acierto);
    QCOMPARE(p.tablero.BocaArriba(segunda), acierto);
    QCOMPARE(p.tablero.Encontradas(), acierto ? 1 : 0);
    QCOMPARE(p.modulo.Fallos, std::int16_t(acierto ? 0 : 1));
    QCOMPARE(p.tablero.CartaAnterior(), segunda);
}

void TPruebaTablero::unJugadorCompleto() {
    Partida p(QStringLiteral("Ana"));
    QCOMPARE(p.tablero.MarcadorDe(0).texto, QString());
    QVERIFY(!p.tablero.MarcadorDe(1).visible);
    QCOMPARE(p.intento(0, 1), Jugada::Fallo);
    QCOMPARE(p.intento(0, 4), Jugada::Pareja);
    QCOMPARE(p.tablero.MarcadorDe(0).texto, QStringLiteral("1"));
    QCOMPARE(p.intento(1, 2), Jugada::Fallo);
    QCOMPARE(p.intento(1, 5), Jugada::Pareja);
    QCOMPARE(p.intento(6, 2), Jugada::Pareja);
    QCOMPARE(p.tablero.MarcadorDe(0).texto, QStringLiteral("3"));
    QCOMPARE(p.intento(3, 7), Jugada::UltimaPareja);
    QCOMPARE(p.tablero.MarcadorDe(0).texto, QStringLiteral("4"));
    QCOMPARE(p.tablero.Puntos1(), 4);
    QCOMPARE(p.modulo.Fallos, std::int16_t(2));
    // The labels never change with one player.
    QCOMPARE(p.tablero.EtiquetaDe(0).texto, QStringLiteral("juegas Ana"));
    QCOMPARE(p.tablero.EtiquetaDe(0).color, ColorTexto::Rojo);
    QCOMPARE(p.tablero.EtiquetaDe(1).texto, QString());
    for (int i = 0; i < 8; ++i)
        QVERIFY(p.tablero.BocaArriba(i));
}

void TPruebaTablero::unJugadorEmpiezaSinFallos() {
    QCOMPARE(Partida(QStringLiteral("Ana"), QString(), 9).modulo.Fallos, std::int16_t(0));
    // With two players the misses of earlier games are kept.
    QCOMPARE(Partida(QStringLiteral("Ana"), QStringLiteral("Luis"), 9).modulo.Fallos,
             std::int16_t(9));
}

void TPruebaTablero::dosJugadoresTurnoYPuntos() {
    Partida p(QStringLiteral("Ana"), QStringLiteral("Luis"), 3);
    const Tablero& t = p.tablero;
    QCOMPARE(t.EtiquetaDe(0).texto, QStringLiteral("juegas Ana"));
    QCOMPARE(t.EtiquetaDe(0).color, ColorTexto::Rojo);
    QCOMPARE(t.EtiquetaDe(1).texto, QStringLiteral("Luis"));
    QCOMPARE(t.EtiquetaDe(1).color, ColorTexto::Predeterminado);
    QVERIFY(t.MarcadorDe(1).visible);

    QCOMPARE(p.intento(0, 4), Jugada::Pareja); // Ana keeps the turn
    QCOMPARE(t.MarcadorDe(0).texto, QStringLiteral("1"));
    QCOMPARE(t.EtiquetaDe(0).texto, QStringLiteral("juegas Ana"));
    QCOMPARE(p.intento(1, 2), Jugada::Fallo); // the turn passes to Luis
    QCOMPARE(t.EtiquetaDe(0).texto, QStringLiteral("Ana"));
    QCOMPARE(t.EtiquetaDe(0).color, ColorTexto::Negro);
    QCOMPARE(t.EtiquetaDe(1).texto, QStringLiteral("juegas Luis"));
    QCOMPARE(t.EtiquetaDe(1).color, ColorTexto::Rojo);
    QCOMPARE(t.MarcadorDe(1).texto, QString());
    QCOMPARE(p.intento(1, 5), Jugada::Pareja);
    QCOMPARE(t.Puntos2(), 1);
    QCOMPARE(t.MarcadorDe(1).texto, QStringLiteral("1"));
    QCOMPARE(t.MarcadorDe(0).texto, QStringLiteral("1"));
    QCOMPARE(p.intento(2, 3), Jugada::Fallo); // back to Ana
    QCOMPARE(t.EtiquetaDe(0).texto, QStringLiteral("juegas Ana"));
    QCOMPARE(t.EtiquetaDe(0).color, ColorTexto::Rojo);
    QCOMPARE(t.EtiquetaDe(1).texto, QStringLiteral("Luis"));
    QCOMPARE(t.EtiquetaDe(1).color, ColorTexto::Negro);
    QCOMPARE(p.modulo.Fallos, std::int16_t(5)); // both players' misses count
    QCOMPARE(p.intento(2, 6), Jugada::Pareja);
    QCOMPARE(p.intento(7, 3), Jugada::UltimaPareja);
    QCOMPARE(t.Puntos1(), 3);
    QCOMPARE(t.Puntos2(), 1);
}

void TPruebaTablero::dosJugadoresConNombresIguales() {
    Partida p(QStringLiteral("Ana"), QStringLiteral("Ana"));
    p.intento(0, 1);
    p.intento(0, 4);
    QCOMPARE(p.tablero.Puntos2(), 1);
    QCOMPARE(p.tablero.Puntos1(), 0);
    p.intento(1, 2);
    p.intento(1, 5);
    QCOMPARE(p.tablero.Puntos1(), 1);
    QCOMPARE(p.tablero.Puntos2(), 1);
}

void TPruebaTablero::primerJugadorLoEncuentraTodo() {
    Partida p(QStringLiteral("Ana"), QStringLiteral("Luis"));
    for (int k = 0; k < 4; ++k)
        p.intento(k + 4, k);
    QCOMPARE(p.tablero.MarcadorDe(0).texto, QStringLiteral("4"));
    QCOMPARE(p.tablero.MarcadorDe(1).texto, QString());
    QCOMPARE(p.tablero.Puntos2(), 0);
}

void TPruebaTablero::fallosSeDetienenEn32767() {
    Partida p(QStringLiteral("Ana"), QStringLiteral("Luis"), 32766);
    p.intento(0, 1);
    p.intento(0, 1);
    QCOMPARE(p.modulo.Fallos, std::int16_t(32767));
}

QTEST_APPLESS_MAIN(TPruebaTablero)
#include "tst_tablero.moc"
