// The real window and the real message boxes on an X server with a window
// manager, so that both carry frames as on a desktop: every box of the game
// opens clear of the window, below it while the screen has room, shows no
// icon a screen reader would meet unnamed, and the board shows the pit that
// an announcement names.
#include "Escritorio.h"
#include "UTextosTolvara.h"
#include "VentanaPrueba.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// What the screen showed while a box was open.
struct TCajaVista {
    QString texto;
    QRect caja;     // the box's frame
    QRect ventana;  // the window's frame
    QPoint marca;   // the machine's marked pit, (-1, -1) for none
    bool iconoMudo; // an icon a screen reader would meet unnamed
};

bool IconoMudo(QMessageBox* caja) {
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(caja);
    for (int i = 0; i < interfaz->childCount(); ++i) {
        QAccessibleInterface* hijo = interfaz->child(i);
        const bool icono = hijo->object() && hijo->object()->objectName().contains("icon");
        if (icono && !hijo->state().invisible && hijo->text(QAccessible::Name).isEmpty())
            return true;
    }
    return false;
}

// The window's frame as the window manager has made it, on the screen; null
// until the manager has framed the window.
QRect Marco(const QWidget& ventana) {
    const auto margenes = MargenesMarcoX(qEnvironmentVariable("DISPLAY"), ventana.winId());
    return margenes ? ventana.geometry().marginsAdded(*margenes) : QRect();
}

// Runs `accion` and answers every box it opens with the box's default
// button (OK, or Yes), once the window manager has framed the box and the
// frame stands still for a few looks in a row; returns what each box showed.
QList<TCajaVista> Cajas(TFormTolvara& form, const std::function<void()>& accion) {
    QList<TCajaVista> vistas;
    QMessageBox* vista = nullptr;
    QRect marco;
    int quieta = 0;
    QDeadlineTimer limite;
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible())
            return;
        if (caja != vista)
            limite.setRemainingTime(15000);
        const QRect ahora = Marco(*caja);
        const bool enmarcada = !ahora.isNull();
        // A box never framed is taken as it stands at the limit: the checks
        // of its place then fail, where waiting on would hang.
        if (!limite.hasExpired() && (caja != vista || !enmarcada || ahora != marco)) {
            vista = caja;
            marco = ahora;
            quieta = 0;
            return;
        }
        if (!limite.hasExpired() && ++quieta < 5)
            return;
        vistas << TCajaVista{
            caja->text(), ahora, Marco(form),
            Controles(form).SGTablero->Marca(TRejilla::TMarca::Jugada).value_or(QPoint(-1, -1)),
            IconoMudo(caja)};
        vista = nullptr;
        QAbstractButton* boton = caja->defaultButton();
        (boton ? boton : caja->buttons().first())->click();
    });
    sondeo.start(20);
    accion();
    return vistas;
}

} // namespace

class TPruebaCajas : public QObject {
    Q_OBJECT

private slots:
    // Each kind of box: its text, and the machine's pit marked meanwhile.
    void cajaJuntoALaVentana_data() {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QList<QPoint>>("marcas");
        const QPoint ninguna(-1, -1);
        QTest::newRow("anuncio, empieza la maquina")
            << "F3" << QStringList{Texto(Textos::Anuncio) + "1"} << QList<QPoint>{{0, 0}};
        QTest::newRow("error de movimiento")
            << "clic arriba" << QStringList{Texto(Textos::CasillaContraria)}
            << QList<QPoint>{ninguna};
        QTest::newRow("dictamen") << "final" << QStringList{Texto(Textos::Enhorabuena)}
                                  << QList<QPoint>{ninguna};
        QTest::newRow("nota del paso atras")
            << "doble clic" << QStringList{Texto(Textos::NotaPasoAtras)} << QList<QPoint>{ninguna};
        QTest::newRow("ayuda") << "F1" << QStringList{QString::fromStdString(Textos::Ayuda())}
                               << QList<QPoint>{ninguna};
        QTest::newRow("pregunta de salir y despedida")
            << "cerrar" << QStringList{Texto(Textos::PreguntaSalir), Texto(Textos::Despedida)}
            << QList<QPoint>{ninguna, ninguna};
    }
    void cajaJuntoALaVentana() {
        QFETCH(QString, accion);
        QFETCH(QStringList, textos);
        QFETCH(QList<QPoint>, marcas);
        TFormTolvara form; // the real boxes
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(!Marco(form).isNull()); // framed by the window manager
        QCOMPARE(Marco(form).topLeft(), Geometria::Lugar);
        if (accion == "clic arriba")
            QTest::keyClick(&form, Qt::Key_F2);
        if (accion == "final")
            EmpezarEn(form, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, 8, 10);

        const QList<TCajaVista> vistas = Cajas(form, [&] {
            if (accion == "F3")
                QTest::keyClick(&form, Qt::Key_F3);
            else if (accion == "F1")
                QTest::keyClick(&form, Qt::Key_F1);
            else if (accion == "clic arriba")
                ClicEnCelda(Controles(form).SGTablero, {2, 0});
            else if (accion == "final")
                ClicEnCelda(Controles(form).SGTablero, {5, 1});
            else if (accion == "doble clic")
                QTest::mouseDClick(Controles(form).Image1, Qt::LeftButton, {}, QPoint(20, 150));
            else
                form.close();
        });

        QStringList vistos;
        QList<QPoint> marcados;
        for (const TCajaVista& vista : vistas) {
            vistos << vista.texto;
            marcados << vista.marca;
            const QString donde = QString("caja %1,%2 %3x%4, ventana %5,%6 %7x%8")
                                      .arg(vista.caja.x())
                                      .arg(vista.caja.y())
                                      .arg(vista.caja.width())
                                      .arg(vista.caja.height())
                                      .arg(vista.ventana.x())
                                      .arg(vista.ventana.y())
                                      .arg(vista.ventana.width())
                                      .arg(vista.ventana.height());
            // The screen has room below the window: the box goes there.
            QVERIFY2(!vista.caja.intersects(vista.ventana), qPrintable(donde));
            QVERIFY2(vista.caja.top() > vista.ventana.bottom(), qPrintable(donde));
            QVERIFY2(form.screen()->availableGeometry().contains(vista.caja), qPrintable(donde));
            QVERIFY2(!vista.iconoMudo, qPrintable(vista.texto));
        }
        QCOMPARE(vistos, textos);
        QCOMPARE(marcados, marcas);
    }
};

QTEST_MAIN(TPruebaCajas)
#include "tst_cajas_tolvara.moc"
