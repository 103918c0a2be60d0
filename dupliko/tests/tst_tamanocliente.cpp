// The client area of a fixed window under a real frame: the design's outer
// size less the frame while every control fits, grown just enough otherwise.

#include "TamanoCliente.h"

#include <QTest>

Q_DECLARE_METATYPE(Medida)

class TPruebaTamanoCliente : public QObject {
    Q_OBJECT
private slots:
    void Cliente_data();
    void Cliente();
};

void TPruebaTamanoCliente::Cliente_data() {
    QTest::addColumn<Medida>("exterior");
    QTest::addColumn<Medida>("marco");
    QTest::addColumn<Medida>("controles");
    QTest::addColumn<Medida>("cliente");

    // The splash (5865 x 5835 twips) under openbox's 2 x 21 frame: its button
    // ends at 369, one pixel below what the outer size leaves.
    QTest::newRow("splash: grows by the pixel the button needs")
        << Medida{391, 389} << Medida{2, 21} << Medida{353, 369} << Medida{389, 369};
    // The end window (7755 x 4620): its buttons end at 297, ten pixels below.
    QTest::newRow("end window: grows to hold its buttons")
        << Medida{517, 308} << Medida{2, 21} << Medida{497, 297} << Medida{515, 297};
    // The pair-count window (4665 x 3990): its buttons end at 249 x 233.
    QTest::newRow("pair count: keeps the designed outer size")
        << Medida{311, 266} << Medida{2, 21} << Medida{249, 233} << Medida{309, 245};
    QTest::newRow("controls touching the edge fit exactly")
        << Medida{517, 308} << Medida{2, 21} << Medida{515, 287} << Medida{515, 287};
    QTest::newRow("a thick frame on both sides grows both")
        << Medida{300, 200} << Medida{40, 60} << Medida{280, 180} << Medida{280, 180};
    QTest::newRow("no frame known yet: the outer size is the client")
        << Medida{450, 420} << Medida{0, 0} << Medida{400, 369} << Medida{450, 420};
    QTest::newRow("a window without controls")
        << Medida{311, 266} << Medida{2, 21} << Medida{0, 0} << Medida{309, 245};
    QTest::newRow("a negative frame is no frame")
        << Medida{311, 266} << Medida{-4, -4} << Medida{100, 100} << Medida{311, 266};
}

void TPruebaTamanoCliente::Cliente() {
    QFETCH(Medida, exterior);
    QFETCH(Medida, marco);
    QFETCH(Medida, controles);
    QFETCH(Medida, cliente);
    const Medida obtenido = TamanoCliente(exterior, marco, controles);
    QCOMPARE(obtenido.ancho, cliente.ancho);
    QCOMPARE(obtenido.alto, cliente.alto);
}

QTEST_APPLESS_MAIN(TPruebaTamanoCliente)
#include "tst_tamanocliente.moc"
