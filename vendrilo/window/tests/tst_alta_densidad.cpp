// The window on a screen with two device pixels per pixel: the same layout
// in pixels, and the background drawn from its double-size picture, pixel
// for device pixel. Set TOLVARA_CAPTURA to a file name to keep a picture of
// the whole window at that density.
#include "VentanaPrueba.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>

class TPruebaAltaDensidad : public QObject, public TVentanaPrueba {
    Q_OBJECT

private slots:
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    // Client area and controls keep their places, in pixels of the design.
    void disposicion_data() { FilasDeDisposicion(); }
    void disposicion() {
        QFETCH(QString, control);
        QFETCH(QRect, caja);
        QCOMPARE(Control(*form, control)->geometry(), caja);
        QCOMPARE(form->centralWidget()->size(), Geometria::Cliente);
        QCOMPARE(form->centralWidget()->y(), form->menuBar()->height());
        QCOMPARE(form->pos(), Geometria::Lugar);
    }

    // The picture is the double-size one, drawn pixel for device pixel: the
    // grab is exactly its top-left corner, not an enlarged small picture.
    void fondoNitido() {
        const QImage grande(QStringLiteral(":/vendrilo/fondo@2x.jpg"));
        QCOMPARE(grande.size(), QSize(2048, 1358));
        QImage visto = controles.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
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
