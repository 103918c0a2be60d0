// The deal: counting the unbroken run of pictures, drawing distinct pictures,
// shuffling the cards and the pair table; and the folder the board reads.

#include "Dibujos.h"
#include "Falsos.h"
#include "Reparto.h"

#include <QTemporaryDir>
#include <QTest>
#include <set>

class TstReparto : public QObject {
    Q_OBJECT
private slots:
    void cuentaSoloLaSerieSinHuecos_data();
    void cuentaSoloLaSerieSinHuecos();
    void repartoCumpleSusInvariantes_data();
    void repartoCumpleSusInvariantes();
    void valorRepetidoSeSorteaDeNuevo();
    void carpetaDelTablero();
};

void TstReparto::cuentaSoloLaSerieSinHuecos_data() {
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

void TstReparto::cuentaSoloLaSerieSinHuecos() {
    QFETCH(int, ultimo);
    QFETCH(int, hueco);
    QFETCH(bool, huecoEsCarpeta);
    QFETCH(int, total);
    QTemporaryDir dir;
    crearDibujos(dir.path(), 1, ultimo);
    if (hueco > 0) {
        QFile::remove(rutaDibujo(dir.path(), hueco));
        if (huecoEsCarpeta)
            QDir().mkdir(rutaDibujo(dir.path(), hueco));
    }
    QCOMPARE(contarDibujos(dir.path()), total);
    QCOMPARE(contarDibujos(dir.filePath(QStringLiteral("no-existe"))), 0);
}

void TstReparto::repartoCumpleSusInvariantes_data() {
    QTest::addColumn<int>("parejas");
    QTest::addColumn<int>("total");
    for (int p : {4, 6, 10, 12}) {
        QTest::addRow("%d pairs from exactly %d", p, p) << p << p;
        QTest::addRow("%d pairs from 49", p) << p << 49;
    }
}

void TstReparto::repartoCumpleSusInvariantes() {
    QFETCH(int, parejas);
    QFETCH(int, total);
    for (unsigned semilla = 1; semilla <= 20; ++semilla) {
        AzarFijo azar(semilla);
        const Reparto r = repartir(parejas, total, azar);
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

void TstReparto::valorRepetidoSeSorteaDeNuevo() {
    // Pictures: 0.0 -> 1, 0.0 again -> redrawn, 0.99 -> 5, 0.5 -> 3, 0.3 -> 2.
    // Cards: floor(8 r) with 0.9 -> 7 and its repeat redrawn.
    AzarGuionado azar({0.0, 0.0, 0.99, 0.5, 0.3, 0.9, 0.9, 0.0, 0.13, 0.3, 0.4, 0.55, 0.7, 0.8});
    const Reparto r = repartir(4, 5, azar);
    QCOMPARE(r.Dibujos, (std::vector<int>{1, 5, 3, 2}));
    QCOMPARE(r.Posiciones, (std::vector<int>{7, 0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(r.Parejas[0], (std::array<std::int16_t, 2>{7, 0}));
    QCOMPARE(r.Parejas[3], (std::array<std::int16_t, 2>{5, 6}));
}

void TstReparto::carpetaDelTablero() {
    QTemporaryDir actual;
    QTemporaryDir programa;
    const QString enPrograma = QDir(programa.path()).filePath(QStringLiteral("graficos"));
    QCOMPARE(carpetaDibujosTablero(actual.path(), programa.path()), enPrograma);
    QDir(actual.path()).mkdir(QStringLiteral("graficos"));
    QCOMPARE(carpetaDibujosTablero(actual.path(), programa.path()),
             QDir(actual.path()).filePath(QStringLiteral("graficos")));
}

QTEST_APPLESS_MAIN(TstReparto)
#include "tst_reparto.moc"
