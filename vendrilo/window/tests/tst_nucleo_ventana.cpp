// The widget-free part of the window: the sowing-order walk, snapshots, the
// help text and where a message box opens.
#include "ComunPrueba.h"
#include "GeometriaPrueba.h"
#include "Ucolocaciontolvara.h"
#include "Urecorridotolvara.h"
#include "Utextostolvara.h"

#include <QTest>

class TPruebaNucleoVentana : public QObject {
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

    // The help text: 22 lines, none after the last, title centred by 13 spaces.
    void ayuda() {
        const QStringList lineas = QString::fromStdString(Textos::Ayuda()).split('\n');
        QCOMPARE(lineas.size(), 22);
        QCOMPARE(lineas.first(), QString("             TOLVARA"));
        QCOMPARE(lineas.last(),
                 QString("   no puede hacer ninguna captura en el siguiente movimiento."));
        for (const int vacia : {1, 2, 5, 11, 18})
            QVERIFY(lineas[vacia].isEmpty());
    }

    // A box opens below the window, else above, else beside it; on a screen
    // too small for any of them, where it covers the least of the window.
    void colocarCaja_data() {
        QTest::addColumn<QRect>("ventana");
        QTest::addColumn<QSize>("caja");
        QTest::addColumn<QRect>("pantalla");
        QTest::addColumn<QPoint>("esperado");
        const QRect grande(0, 0, 1280, 1024);
        const QRect baja(0, 0, 1280, 400);
        using Geometria::Marco;
        const QRect ventana(Geometria::Lugar, Marco);
        QTest::newRow("sitio debajo, centrada")
            << ventana << QSize(300, 120) << grande << QPoint(377, 308);
        QTest::newRow("sin sitio debajo: encima")
            << QRect(QPoint(312, 700), Marco) << QSize(300, 120) << grande << QPoint(377, 572);
        QTest::newRow("solo al lado: a la derecha")
            << ventana << QSize(300, 200) << baja << QPoint(751, 80);
        QTest::newRow("solo a la izquierda")
            << QRect(QPoint(800, 60), Marco) << QSize(300, 200) << baja << QPoint(492, 80);
        QTest::newRow("debajo, empujada dentro de la pantalla")
            << QRect(QPoint(1000, 60), Marco) << QSize(300, 120) << grande << QPoint(980, 308);
        QTest::newRow("pantalla pequena: donde menos tapa")
            << ventana << QSize(600, 400) << QRect(0, 0, 800, 600) << QPoint(200, 200);
        QTest::newRow("caja mayor que la pantalla: su esquina dentro")
            << ventana << QSize(900, 700) << QRect(0, 24, 800, 576) << QPoint(0, 24);
    }
    void colocarCaja() {
        QFETCH(QRect, ventana);
        QFETCH(QSize, caja);
        QFETCH(QRect, pantalla);
        QFETCH(QPoint, esperado);
        QCOMPARE(ColocarCaja(ventana, caja, pantalla), esperado);
    }
};

QTEST_MAIN(TPruebaNucleoVentana)
#include "tst_nucleo_ventana.moc"
