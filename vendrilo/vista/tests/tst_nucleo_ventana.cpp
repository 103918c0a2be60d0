// The widget-free part of the window: the help text and where a message box
// opens.
#include "GeometriaPrueba.h"
#include "UColocacionTolvara.h"
#include "UTextosTolvara.h"

#include <QTest>

class TPruebaNucleoVentana : public QObject {
    Q_OBJECT

private slots:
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
