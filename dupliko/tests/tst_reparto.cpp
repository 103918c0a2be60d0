// The deal: counting the unbroken run of pictures, drawing distinct pictures,
// shuffling the cards and the pair table; the folder the board reads; and the
// whole set-up of a board's deal from its folders.

#include "ArchivosDibujos.h"
#include "Baraja.h"
#include "Dibujos.h"
#include "Falsos.h"
#include "Reparto.h"

#include <QTemporaryDir>
#include <QTest>
#include <set>

class TPruebaReparto : public QObject {
    Q_OBJECT
private slots:
    void cuentaSoloLaSerieSinHuecos_data();
    void cuentaSoloLaSerieSinHuecos();
    void repartoCumpleSusInvariantes_data();
    void repartoCumpleSusInvariantes();
    void valorRepetidoSeSorteaDeNuevo();
    void carpetaDelTablero_data();
    void carpetaDelTablero();
    void cartasSinMover_data();
    void cartasSinMover();
    void barajaDeLasCarpetas_data();
    void barajaDeLasCarpetas();
};

void TPruebaReparto::cuentaSoloLaSerieSinHuecos_data() {
    QTest::addColumn<int>("ultimo");
    QTest::addColumn<int>("hueco"); // a number left out, or 0
    QTest::addColumn<bool>("huecoEsCarpeta");
    QTest::addColumn<int>("total");
    QTest::newRow("49 pictures") << 49 << 0 << false << 49;
    QTest::newRow("gap after 5") << 49 << 6 << false << 5;
    QTest::newRow("1.gif missing") << 49 << 1 << false << 0;
    QTest::newRow("a folder named 4.gif is no picture") << 10 << 4 << true << 3;
    QTest::newRow("empty folder") << 0 << 0 << false << 0;
}

void TPruebaReparto::cuentaSoloLaSerieSinHuecos() {
    QFETCH(int, ultimo);
    QFETCH(int, hueco);
    QFETCH(bool, huecoEsCarpeta);
    QFETCH(int, total);
    QTemporaryDir dir;
    crearDibujos(dir.path(), 1, ultimo);
    if (hueco > 0) {
        QFile::remove(RutaDibujo(dir.path(), hueco));
        if (huecoEsCarpeta)
            QDir().mkdir(RutaDibujo(dir.path(), hueco));
    }
    QCOMPARE(ContarDibujos(dir.path()), total);
    QCOMPARE(ContarDibujos(dir.filePath(QStringLiteral("no-existe"))), 0);
}

void TPruebaReparto::repartoCumpleSusInvariantes_data() {
    QTest::addColumn<int>("parejas");
    QTest::addColumn<int>("total");
    for (int p : {4, 6, 10, 12}) {
        QTest::addRow("%d pairs from exactly %d", p, p) << p << p;
        QTest::addRow("%d pairs from 49", p) << p << 49;
    }
}

void TPruebaReparto::repartoCumpleSusInvariantes() {
    QFETCH(int, parejas);
    QFETCH(int, total);
    for (unsigned semilla = 1; semilla <= 20; ++semilla) {
        AzarFijo azar(semilla);
        const Reparto r = SortearReparto(parejas, total, azar);
        const std::set<int> dibujos(r.Dibujos.begin(), r.Dibujos.end());
        QCOMPARE(static_cast<int>(r.Dibujos.size()), parejas);
        QCOMPARE(static_cast<int>(dibujos.size()), parejas);
        QVERIFY(*dibujos.begin() >= 1 && *dibujos.rbegin() <= total);
        if (total == parejas)
            QCOMPARE(*dibujos.rbegin(), parejas); // so every picture 1..p once

        // Every card index once in the rows in play, and row k shows picture k.
        std::set<int> cartas;
        for (int k = 0; k < parejas; ++k) {
            for (int c = 0; c < 2; ++c) {
                const int carta =
                    r.Parejas[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
                cartas.insert(carta);
                QCOMPARE(r.Posiciones.at(static_cast<std::size_t>(2 * k + c)), carta);
            }
        }
        QCOMPARE(static_cast<int>(cartas.size()), 2 * parejas);
        QCOMPARE(*cartas.begin(), 0);
        QCOMPARE(*cartas.rbegin(), 2 * parejas - 1);
    }
}

void TPruebaReparto::valorRepetidoSeSorteaDeNuevo() {
    // Pictures: 0.0 -> 1, 0.0 again -> redrawn, 0.99 -> 5, 0.5 -> 3, 0.3 -> 2.
    // Cards: floor(8 r) with 0.9 -> 7 and its repeat redrawn.
    AzarGuionado azar({0.0, 0.0, 0.99, 0.5, 0.3, 0.9, 0.9, 0.0, 0.13, 0.3, 0.4, 0.55, 0.7, 0.8});
    const Reparto r = SortearReparto(4, 5, azar);
    QCOMPARE(r.Dibujos, (std::vector<int>{1, 5, 3, 2}));
    QCOMPARE(r.Posiciones, (std::vector<int>{7, 0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(r.Parejas[0], (std::array<std::int16_t, 2>{7, 0}));
    QCOMPARE(r.Parejas[3], (std::array<std::int16_t, 2>{5, 6}));
}

// "graficos" in the working folder wins whenever it exists, even empty or
// with fewer pictures than the program's (an installed copy's included).
void TPruebaReparto::carpetaDelTablero_data() {
    QTest::addColumn<int>("enTrabajo");  // pictures in the working folder's graficos; -1: none
    QTest::addColumn<int>("enPrograma"); // the same beside the program (or in the data folder)
    QTest::addColumn<bool>("deTrabajo");
    QTest::addColumn<int>("contados");
    QTest::newRow("none in the working folder") << -1 << 49 << false << 49;
    QTest::newRow("an empty one in the working folder") << 0 << 49 << true << 0;
    QTest::newRow("the working folder's, though fewer") << 5 << 49 << true << 5;
    QTest::newRow("none anywhere") << -1 << -1 << false << 0;
}

void TPruebaReparto::carpetaDelTablero() {
    QFETCH(int, enTrabajo);
    QFETCH(int, enPrograma);
    QFETCH(bool, deTrabajo);
    QFETCH(int, contados);
    QTemporaryDir trabajo;
    QTemporaryDir programa;
    for (const auto& [carpeta, dibujos] :
         {std::pair{&trabajo, enTrabajo}, {&programa, enPrograma}}) {
        if (dibujos >= 0)
            QVERIFY(QDir(carpeta->path()).mkdir(QStringLiteral("graficos")));
        if (dibujos > 0)
            crearDibujos(RutaGraficos(carpeta->path()), 1, dibujos);
    }
    const LugaresDibujos lugares = LugaresTablero(trabajo.path(), programa.path());
    QCOMPARE(
        lugares.graficos,
        QDir(deTrabajo ? trabajo.path() : programa.path()).filePath(QStringLiteral("graficos")));
    QCOMPARE(lugares.programa, programa.path());
    QCOMPARE(ContarDibujos(lugares), contados);
}

// Cards the set-up could not move are found beside the program, card by
// card: each in "graficos" when it is there, else beside the program, and the
// run counts across both places up to the first number found in neither.
void TPruebaReparto::cartasSinMover_data() {
    QTest::addColumn<QList<int>>("enGraficos");
    QTest::addColumn<QList<int>>("alLado");
    QTest::addColumn<int>("contados");
    QTest::addColumn<QList<int>>("deGraficos"); // the cards of the run found in "graficos"
    QTest::newRow("none moved") << QList<int>{} << QList<int>{1, 2, 3} << 3 << QList<int>{};
    QTest::newRow("all moved") << QList<int>{1, 2, 3} << QList<int>{} << 3 << QList<int>{1, 2, 3};
    QTest::newRow("one left behind in the middle")
        << QList<int>{1, 2, 4, 5} << QList<int>{3} << 5 << QList<int>{1, 2, 4, 5};
    QTest::newRow("in both places: graficos wins")
        << QList<int>{1, 2} << QList<int>{1, 2, 3} << 3 << QList<int>{1, 2};
    QTest::newRow("a gap in both ends the run")
        << QList<int>{1, 2, 5} << QList<int>{3, 6} << 3 << QList<int>{1, 2};
}

void TPruebaReparto::cartasSinMover() {
    QFETCH(QList<int>, enGraficos);
    QFETCH(QList<int>, alLado);
    QFETCH(int, contados);
    QFETCH(QList<int>, deGraficos);
    QTemporaryDir actual;
    QTemporaryDir programa;
    const QString graficos = RutaGraficos(programa.path());
    QVERIFY(QDir().mkpath(graficos));
    for (int n : enGraficos)
        crearDibujo(RutaDibujo(graficos, n), n);
    for (int n : alLado)
        crearDibujo(RutaDibujo(programa.path(), n), n);
    const LugaresDibujos lugares = LugaresTablero(actual.path(), programa.path());
    QCOMPARE(ContarDibujos(lugares), contados);
    for (int n = 1; n <= contados; ++n)
        QCOMPARE(BuscarDibujo(lugares, n),
                 RutaDibujo(deGraficos.contains(n) ? graficos : programa.path(), n));
    QCOMPARE(BuscarDibujo(lugares, contados + 1), QString());
}

// Where the pictures lie for one deal.
enum class Donde { Programa, Ninguna };
Q_DECLARE_METATYPE(Donde)

void TPruebaReparto::barajaDeLasCarpetas_data() {
    QTest::addColumn<Donde>("donde");
    QTest::addColumn<int>("dibujos");
    QTest::addColumn<int>("parejas");
    QTest::addColumn<QByteArray>("nombres"); // the names file beside them; null: none
    QTest::addColumn<bool>("reparte");
    QTest::addColumn<int>("nombrados");
    const QByteArray dos("1\tperro\n2\tgato\n");
    QTest::newRow("49 pictures, 12 pairs") << Donde::Programa << 49 << 12 << dos << true << 2;
    QTest::newRow("exactly as many as pairs") << Donde::Programa << 4 << 4 << dos << true << 2;
    QTest::newRow("one too few") << Donde::Programa << 5 << 6 << dos << false << 0;
    QTest::newRow("no picture folder") << Donde::Ninguna << 0 << 4 << QByteArray() << false << 0;
    QTest::newRow("no names file") << Donde::Programa << 10 << 10 << QByteArray() << true << 0;
    QTest::newRow("names file shorter than the pictures")
        << Donde::Programa << 6 << 6 << QByteArray("3\tpez\n") << true << 1;
}

void TPruebaReparto::barajaDeLasCarpetas() {
    QFETCH(Donde, donde);
    QFETCH(int, dibujos);
    QFETCH(int, parejas);
    QFETCH(QByteArray, nombres);
    QFETCH(bool, reparte);
    QFETCH(int, nombrados);
    QTemporaryDir trabajo;
    QTemporaryDir programa;
    const QString carpeta = RutaGraficos(programa.path());
    if (donde != Donde::Ninguna)
        crearDibujos(carpeta, 1, dibujos);
    if (!nombres.isNull()) {
        QFile archivo(QDir(carpeta).filePath(QStringLiteral("nombres.txt")));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(nombres);
    }
    AzarFijo azar;
    const std::optional<Baraja> baraja =
        PrepararBaraja(parejas, trabajo.path(), programa.path(), azar);
    QCOMPARE(azar.siembras, 1);
    QCOMPARE(baraja.has_value(), reparte);
    if (!reparte)
        return;
    QCOMPARE(baraja->lugares.graficos, carpeta);
    QCOMPARE(baraja->nombres.size(), nombrados);
    // Each card in play shows the picture of its row of the pair table; the others none.
    std::set<int> vistos;
    for (int k = 0; k < parejas; ++k) {
        const auto& fila = baraja->reparto.Parejas.at(static_cast<std::size_t>(k));
        const int dibujo = baraja->reparto.Dibujos.at(static_cast<std::size_t>(k));
        QVERIFY(dibujo >= 1 && dibujo <= dibujos);
        for (const int carta : fila) {
            QCOMPARE(baraja->dibujos.at(static_cast<std::size_t>(carta)), dibujo);
            QCOMPARE(baraja->rutas.at(static_cast<std::size_t>(carta)),
                     RutaDibujo(carpeta, dibujo));
            vistos.insert(carta);
        }
    }
    QCOMPARE(static_cast<int>(vistos.size()), 2 * parejas);
    for (int carta = 2 * parejas; carta < MaxCartas; ++carta)
        QCOMPARE(baraja->dibujos.at(static_cast<std::size_t>(carta)), 0);
}

QTEST_APPLESS_MAIN(TPruebaReparto)
#include "tst_reparto.moc"
