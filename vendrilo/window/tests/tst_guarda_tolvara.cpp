// The input guard alone, on a plain window with a button and a menu command:
// what it drops while a move runs, what it lets through, and that nothing
// given during a move acts after it.
#include "UGuardaTolvara.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

// A window guarded as the game's window is: the guard sees every event of
// the application first.
class TVentanaGuardada : public QWidget {
public:
    TGuardaJugada guarda{*this};
    QPushButton* boton = new QPushButton(QStringLiteral("Jugar"), this);
    QAction* orden = new QAction(QStringLiteral("Orden"), this);
    int pulsaciones = 0;
    int ordenes = 0;

    TVentanaGuardada() {
        orden->setShortcut(Qt::CTRL | Qt::Key_K);
        addAction(orden);
        connect(boton, &QPushButton::clicked, [this] { ++pulsaciones; });
        connect(orden, &QAction::triggered, [this] { ++ordenes; });
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TVentanaGuardada() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        return guarda.Descartar(objeto, evento) || QWidget::eventFilter(objeto, evento);
    }
};

} // namespace

class TPruebaGuarda : public QObject {
    Q_OBJECT

    std::unique_ptr<TVentanaGuardada> ventana;

    ulong hora_ = 0;

    void Clic() { QTest::mouseClick(ventana->boton, Qt::LeftButton); }
    // Ctrl+K as the window system sends it, each event a millisecond after
    // the one before, as from a real keyboard: a press with the very time of
    // the release before it is an X repeat.
    void Atajo() {
        for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                ventana->windowHandle(), ++hora_, tipo, Qt::Key_K, Qt::ControlModifier,
                QStringLiteral("k"));
        }
    }

private slots:
    void init() {
        ventana = std::make_unique<TVentanaGuardada>();
        ventana->show();
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    }
    void cleanup() { ventana.reset(); }

    // During a move the window's clicks and shortcuts come to nothing and
    // the cursor shows that it is busy; afterwards both act again.
    void duranteLaJugada() {
        {
            TJugada jugada(ventana->guarda);
            QVERIFY(ventana->guarda.EnJugada());
            QCOMPARE(ventana->cursor().shape(), Qt::WaitCursor);
            Clic();
            Atajo();
            QCOMPARE(ventana->pulsaciones, 0);
            QCOMPARE(ventana->ordenes, 0);
        }
        QVERIFY(!ventana->guarda.EnJugada());
        QCOMPARE(ventana->cursor().shape(), Qt::ArrowCursor);
        Clic();
        Atajo();
        QCOMPARE(ventana->pulsaciones, 1);
        QCOMPARE(ventana->ordenes, 1);
    }

    // Another window, such as a box the move opens, still takes its input.
    void otraVentana() {
        QPushButton caja(QStringLiteral("Aceptar"));
        int aceptada = 0;
        connect(&caja, &QPushButton::clicked, [&] { ++aceptada; });
        caja.show();
        QVERIFY(QTest::qWaitForWindowExposed(&caja));
        TJugada jugada(ventana->guarda);
        QTest::mouseClick(&caja, Qt::LeftButton);
        QCOMPARE(aceptada, 1);
    }

    // A click still waiting when the move ends is dropped, not played late.
    void entradaPendiente() {
        {
            TJugada jugada(ventana->guarda);
            const QPointF centro = QRectF(ventana->boton->rect()).center();
            for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    ventana->boton,
                    new QMouseEvent(
                        tipo, centro, ventana->boton->mapToGlobal(centro), Qt::LeftButton,
                        tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier));
        }
        QCoreApplication::processEvents();
        QCOMPARE(ventana->pulsaciones, 0);
    }

    // A move shown inside another adds nothing: the guard holds until the
    // outer one ends.
    void anidadas() {
        auto exterior = std::make_unique<TJugada>(ventana->guarda);
        { TJugada interior(ventana->guarda); }
        QVERIFY(ventana->guarda.EnJugada());
        QCOMPARE(ventana->cursor().shape(), Qt::WaitCursor);
        Clic();
        QCOMPARE(ventana->pulsaciones, 0);
        exterior.reset();
        QVERIFY(!ventana->guarda.EnJugada());
        Clic();
        QCOMPARE(ventana->pulsaciones, 1);
    }
};

QTEST_MAIN(TPruebaGuarda)
#include "tst_guarda_tolvara.moc"
