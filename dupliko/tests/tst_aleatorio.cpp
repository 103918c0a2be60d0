// Random play through the real windows: many one- and two-player games of
// every size, clicked (and keyed) through to "SEGUIR JUGANDO". A model kept
// by the test, which knows the pairs only from the pictures the panes show,
// is compared with the windows after every click: the face-up cards are
// exactly the matched ones plus the running attempt, the points and misses
// add up, and the labels show the player on turn.

#include "Escenario.h"

#include <QRandomGenerator>
#include <QSet>

namespace {

struct Modelo {
    int cartas = 0;
    QSet<int> emparejadas;
    int primera = -1;
    int fallos = 0;
    int puntos[2] = {0, 0};
    int turno = 0;
};

// What the board shows against what the model expects; empty when they agree.
QString diferencias(Form2* t, const Modelo& m, const Module1& modulo, int fallosAntes,
                    QColor colorInicial1) {
    QStringList d;
    for (int i = 0; i < MaxCartas; ++i) {
        const bool enJuego = i < m.cartas;
        if (marco(t, i)->isVisible() != enJuego)
            d << QStringLiteral("frame %1 shown: %2").arg(i).arg(!enJuego);
        const bool arriba = m.emparejadas.contains(i) || i == m.primera;
        if (enJuego && caraArriba(t, i) != arriba)
            d << QStringLiteral("card %1 face up: %2").arg(i).arg(!arriba);
    }
    const Tablero& tab = t->TableroDeJuego();
    if (tab.Puntos1() != m.puntos[0] || tab.Puntos2() != m.puntos[1])
        d << QStringLiteral("points %1/%2").arg(tab.Puntos1()).arg(tab.Puntos2());
    if (tab.Puntos1() + tab.Puntos2() != tab.Encontradas() ||
        tab.Encontradas() != m.emparejadas.size() / 2)
        d << QStringLiteral("points do not add up to the pairs found");
    if (modulo.Fallos != fallosAntes + m.fallos)
        d << QStringLiteral("misses %1").arg(modulo.Fallos);
    for (int j = 0; j < 2; ++j) {
        const QString esperado = m.puntos[j] ? QString::number(m.puntos[j]) : QString();
        if (texto(t, QStringLiteral("Text1_%1").arg(j)) != esperado)
            d << QStringLiteral("score box %1").arg(j);
    }
    const QString enTurno0 = QStringLiteral("juegas ") + modulo.Nombre1;
    const bool dos = !modulo.UnJugador();
    const QString etiqueta0 = m.turno == 0 ? enTurno0 : modulo.Nombre1;
    const QColor color0 = m.turno == 0 ? Rojo : Negro;
    if (texto(t, QStringLiteral("Label1_0")) != etiqueta0 ||
        colorDe(t, QStringLiteral("Label1_0")) != color0)
        d << QStringLiteral("label 0 reads %1").arg(texto(t, QStringLiteral("Label1_0")));
    if (dos) {
        const QString etiqueta1 =
            m.turno == 1 ? QStringLiteral("juegas ") + modulo.Nombre2 : modulo.Nombre2;
        const QColor color1 = m.turno == 1 ? Rojo : (m.fallos == 0 ? colorInicial1 : Negro);
        if (texto(t, QStringLiteral("Label1_1")) != etiqueta1 ||
            colorDe(t, QStringLiteral("Label1_1")) != color1)
            d << QStringLiteral("label 1 reads %1").arg(texto(t, QStringLiteral("Label1_1")));
    }
    return d.join(QStringLiteral("; "));
}

// A card to turn: mostly a face-down one, now and then any card (face-up ones
// must be ignored), and sometimes the partner of the first card when it has
// been seen, so games end in a reasonable number of turns.
int elegir(QRandomGenerator& azar, Form2* t, const Modelo& m) {
    const int r = azar.bounded(100);
    if (r < 15)
        return azar.bounded(m.cartas);
    if (m.primera >= 0 && r < 45) {
        for (int i = 0; i < m.cartas; ++i)
            if (i != m.primera && panel(t, i)->Ruta() == panel(t, m.primera)->Ruta())
                return i;
    }
    QList<int> abajo;
    for (int i = 0; i < m.cartas; ++i)
        if (!m.emparejadas.contains(i) && i != m.primera)
            abajo << i;
    return abajo.at(azar.bounded(abajo.size()));
}

// A mouse click, or the keyboard on the card given the focus.
void turnar(QRandomGenerator& azar, Form2* t, int c) {
    if (azar.bounded(4) != 0) {
        voltear(t, c);
        return;
    }
    marco(t, c)->setFocus();
    QTest::keyClick(marco(t, c), azar.bounded(2) ? Qt::Key_Space : Qt::Key_Return);
}

void actualizar(Modelo& m, Form2* t, int c, bool dos) {
    if (m.emparejadas.contains(c) || c == m.primera)
        return; // ignored
    if (m.primera < 0) {
        m.primera = c;
        return;
    }
    if (panel(t, c)->Ruta() == panel(t, m.primera)->Ruta()) {
        m.emparejadas << c << m.primera;
        ++m.puntos[m.turno];
    } else {
        ++m.fallos;
        if (dos)
            m.turno = 1 - m.turno;
    }
    m.primera = -1;
}

} // namespace

class TPruebaAleatorio : public QObject {
    Q_OBJECT
private slots:
    void partidasAlAzar_data();
    void partidasAlAzar();
};

void TPruebaAleatorio::partidasAlAzar_data() {
    QTest::addColumn<QStringList>("nombres");
    QTest::addColumn<quint32>("semilla");
    for (quint32 semilla : {1u, 2u, 3u}) {
        QTest::addRow("one player, seed %u", semilla)
            << QStringList{QStringLiteral("Ana")} << semilla;
        QTest::addRow("two players, seed %u", semilla)
            << QStringList{QStringLiteral("Ana"), QStringLiteral("Luis")} << semilla;
    }
    QTest::newRow("two players of the same name")
        << QStringList{QStringLiteral("Eva"), QStringLiteral("Eva")} << 4u;
}

void TPruebaAleatorio::partidasAlAzar() {
    QFETCH(QStringList, nombres);
    QFETCH(quint32, semilla);
    QRandomGenerator azar(semilla);
    Escenario e;
    e.azar = AzarFijo(semilla);
    const bool dos = nombres.size() == 2;
    // Every size twice, in a random order.
    QList<int> opciones{0, 1, 2, 3, 0, 1, 2, 3};
    for (int i = static_cast<int>(opciones.size()) - 1; i > 0; --i)
        opciones.swapItemsAt(i, azar.bounded(i + 1));
    e.contexto.modulo.Fallos = static_cast<std::int16_t>(azar.bounded(5));
    QVERIFY(llegarAlTablero(e, nombres, opciones.first()));

    for (int partida = 0; partida < opciones.size(); ++partida) {
        Form2* t = e.tablero();
        QVERIFY(t && t->isVisible());
        const int parejas = NumParejasDeOpcion(opciones[partida]);
        QCOMPARE(t->TableroDeJuego().NumParejas(), parejas);
        Modelo m;
        m.cartas = 2 * parejas;
        const int fallosAntes = e.contexto.modulo.Fallos;
        QCOMPARE(fallosAntes == 0 || dos, true); // reset for one player only
        const QColor colorInicial1 = colorDe(t, QStringLiteral("Label1_1"));

        QStringList final;
        const int siguiente = opciones.value(partida + 1, -1);
        alAbrirseElFinal(e, [&final](Ventana* form4) {
            final << texto(form4, QStringLiteral("Label1"))
                  << texto(form4, QStringLiteral("Label2"));
            pulsar(form4, QStringLiteral("Command1")); // "SEGUIR JUGANDO"
        });
        int clics = 0;
        while (m.emparejadas.size() < m.cartas) {
            QVERIFY2(++clics < 5000, "the game does not end");
            const int c = elegir(azar, t, m);
            turnar(azar, t, c);
            actualizar(m, t, c, dos);
            if (m.emparejadas.size() < m.cartas) {
                const QString d = diferencias(t, m, e.contexto.modulo, fallosAntes, colorInicial1);
                QVERIFY2(
                    d.isEmpty(),
                    qPrintable(QStringLiteral("click %1 on card %2: %3").arg(clics).arg(c).arg(d)));
            }
        }
        const QStringList esperado =
            dos ? QStringList{QStringLiteral("%1 tiene %2 puntos").arg(nombres[0]).arg(m.puntos[0]),
                              QStringLiteral("%1 tiene %2 puntos").arg(nombres[1]).arg(m.puntos[1])}
                : QStringList{QStringLiteral("%1 has acabado el brindol con  %2 intentos")
                                  .arg(nombres[0])
                                  .arg(parejas + m.fallos),
                              QString()};
        QCOMPARE(final, esperado);
        QVERIFY(!e.Abierta(IdVentana::Form2) && !e.Abierta(IdVentana::Form4));
        borrarPendientes();
        if (siguiente >= 0)
            QVERIFY(
                pulsar(e.Abierta(IdVentana::Form1), QStringLiteral("Command1_%1").arg(siguiente)));
    }
    QCOMPARE(e.salida.veces, 0);
    QVERIFY(e.avisos.mostrados.isEmpty());
}

QTEST_MAIN(TPruebaAleatorio)
#include "tst_aleatorio.moc"
