// The real program on a private desktop: its window appears with its
// caption, its width and the corner the design places it at.
#include "Escritorio.h"
#include "GeometriaPrueba.h"

#include <QDir>
#include <QTest>

class TPruebaProgramaTolvara : public QObject {
    Q_OBJECT

private slots:
    void ventanaDondeSeDiseno() {
        TEscritorio escritorio({1280, 800});
        QVERIFY2(escritorio.Listo(), qPrintable(escritorio.Error()));
        escritorio.Lanzar(QStringLiteral(TOLVARA_PROGRAMA), {}, QDir::tempPath());
        const auto ventana = escritorio.EsperarVentana(QStringLiteral("Juego TOLVARA"));
        QVERIFY2(ventana, "the window \"Juego TOLVARA\" did not appear");
        QCOMPARE(ventana->Marco.width(), Geometria::Cliente.width());
        // The corner is the frame's: the client area lies inside the frame
        // the window manager draws (left, right, top, bottom).
        const QStringList marco = escritorio.Propiedad(ventana->Id, "_NET_FRAME_EXTENTS");
        QCOMPARE(marco.size(), 4);
        const QPoint esquina =
            ventana->Marco.topLeft() - QPoint(marco[0].toInt(), marco[2].toInt());
        QCOMPARE(esquina, Geometria::Lugar);
    }
};

QTEST_GUILESS_MAIN(TPruebaProgramaTolvara)
#include "tst_programa_tolvara.moc"
