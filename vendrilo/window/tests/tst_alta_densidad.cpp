// The window on a screen with two device pixels per pixel: the same layout
// in pixels, and the background drawn from its double-size picture, pixel
// for device pixel. Set TOLVARA_CAPTURA to a file name to keep a picture of
// the whole window at that density.
#include "VentanaPrueba.h"
#include "UControlesTolvara.h"
#include "UFormTolvara.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include <memory>

class TPruebaAltaDensidad : public QObject, public TVentanaPrueba {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(AbrirVentana());
        QCOMPARE(form->devicePixelRatioF(), 2.0);
    }
    void cleanup() { CerrarVentana(); }

    // Client area and controls keep their places, in pixels of the design.
    void disposicion_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("caja");
        QTest::newRow("Image1") << "Image1" << QRect(0, 0, 433, 217);
        QTest::newRow("Label1") << "Label1" << QRect(136, 8, 113, 27);
        QTest::newRow("LPuntosUsu") << "LPuntosUsu" << QRect(248, 144, 57, 27);
        QTest::newRow("LTurno") << "LTurno" << QRect(32, 64, 41, 41);
        QTest::newRow("Shape2") << "Shape2" << QRect(133, 5, 175, 33);
        QTest::newRow("SGTablero") << "SGTablero" << QRect(112, 48, 259, 87);
    }
    void disposicion() {
        QFETCH(QString, control);
        QFETCH(QRect, caja);
        const QMap<QString, QWidget*> controles{
            {"Image1", form->Image1}, {"Label1", form->Label1}, {"LPuntosUsu", form->LPuntosUsu},
            {"LTurno", form->LTurno}, {"Shape2", form->Shape2}, {"SGTablero", form->SGTablero}};
        QCOMPARE(controles[control]->geometry(), caja);
        QCOMPARE(form->centralWidget()->size(), QSize(431, 185));
        QCOMPARE(form->centralWidget()->y(), form->menuBar()->height());
        QCOMPARE(form->pos(), QPoint(312, 60));
        // A grid cell is 40 pixels of the design, 80 device pixels.
        const QImage rejilla = form->SGTablero->grab().toImage();
        QCOMPARE(rejilla.size(), QSize(2 * 259, 2 * 87));
    }

    // The picture is the double-size one, drawn pixel for device pixel: the
    // grab is exactly its top-left corner, not an enlarged small picture.
    void fondoNitido() {
        const QImage grande(QStringLiteral(":/vendrilo/fondo@2x.jpg"));
        QCOMPARE(grande.size(), QSize(2048, 1358));
        QImage visto = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(visto.size(), QSize(2 * 433, 2 * 217));
        QCOMPARE(visto, grande.copy(0, 0, 2 * 433, 2 * 217).convertToFormat(QImage::Format_RGB32));

        if (const QByteArray ruta = qgetenv("TOLVARA_CAPTURA"); !ruta.isEmpty()) {
            QTest::keyClick(form->windowHandle(), Qt::Key_F2);
            QTest::keyClick(form->windowHandle(), Qt::Key_Down);
            QVERIFY(form->grab().save(QString::fromLocal8Bit(ruta)));
        }
    }
};

int main(int argc, char* argv[]) {
    // Before the application object: every screen at two device pixels per pixel.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication aplicacion(argc, argv);
    TPruebaAltaDensidad prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_alta_densidad.moc"
