// The quick keys of the board: the digits 1 to 6 play the user's pit of that
// number as a click on it does, a new game puts the current cell on the
// user's row, and a close request given during a move waits for its end.
#include "UTextosTolvara.h"
#include "VentanaPrueba.h"

#include <QKeyEvent>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The user's row holds 1, 2, 3, 0, 5 and 6 seeds: pit 4 is empty.
const TPozos Posicion{1, 2, 3, 0, 5, 6, 1, 1, 1, 1, 1, 1};

TInstantanea Snapshot(const TPozos& pozos) {
    TInstantanea instantanea{};
    std::copy(pozos.begin(), pozos.end(), instantanea.begin());
    return instantanea;
}

} // namespace

class TPruebaCifrasTolvara : public QObject, public TVentanaPrueba {
    Q_OBJECT

private slots:
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    // From the machine's row, each digit plays the user's pit of its number,
    // or is refused as a click on that pit is; other keys play nothing.
    void cifras_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<int>("jugada"); // the column played; -1 none
        QTest::addColumn<QString>("mensaje");
        const QString nada;
        QTest::newRow("1") << int(Qt::Key_1) << int(Qt::NoModifier) << 0 << nada;
        QTest::newRow("6 on the keypad") << int(Qt::Key_6) << int(Qt::KeypadModifier) << 5 << nada;
        QTest::newRow("3 with Shift, as some layouts give it")
            << int(Qt::Key_3) << int(Qt::ShiftModifier) << 2 << nada;
        QTest::newRow("4, an empty pit") << int(Qt::Key_4) << int(Qt::NoModifier) << 3
                                         << QString::fromUtf8(Textos::CasillaVacia);
        QTest::newRow("Ctrl+2 plays nothing")
            << int(Qt::Key_2) << int(Qt::ControlModifier) << -1 << nada;
        QTest::newRow("7 plays nothing") << int(Qt::Key_7) << int(Qt::NoModifier) << -1 << nada;
        QTest::newRow("0 plays nothing") << int(Qt::Key_0) << int(Qt::KeypadModifier) << -1 << nada;
    }
    void cifras() {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        QFETCH(int, jugada);
        QFETCH(QString, mensaje);
        Partida(Posicion, 0, 0);
        Teclear(Qt::Key_Up); // the machine's row: refused, the grid keeps the focus
        entorno->Mensajes.clear();
        QCOMPARE(controles.SGTablero->Row(), 0);
        const TInstantanea antes = form->Vista().Anterior;
        Teclear(Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        if (jugada < 0) {
            QCOMPARE(controles.SGTablero->Row(), 0);
            QVERIFY(entorno->Mensajes.isEmpty());
            QCOMPARE(form->Vista().Anterior, antes);
            return;
        }
        QCOMPARE(controles.SGTablero->Col(), jugada);
        QCOMPARE(controles.SGTablero->Row(), 1);
        if (!mensaje.isEmpty()) {
            QCOMPARE(entorno->Mensajes, QStringList{mensaje});
            QCOMPARE(form->Vista().Anterior, antes);
        } else {
            // An accepted move: the snapshot holds the position it started from.
            QCOMPARE(form->Vista().Anterior, Snapshot(Posicion));
        }
        QVERIFY(controles.SGTablero->isEnabled());
        QVERIFY(controles.SGTablero->hasFocus());
    }

    // A held digit plays once: its repeats play nothing.
    void cifraRepetidaNoJuega() {
        Partida(Posicion, 0, 0);
        QKeyEvent repeticion(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"),
                             true);
        QApplication::sendEvent(controles.SGTablero, &repeticion);
        QVERIFY(entorno->Mensajes.isEmpty());
        QCOMPARE(form->Vista().Anterior, InstantaneaInicial());
    }

    // Whichever side opens, the keyboard starts on the user's row, on the
    // column it was on.
    void nuevaPartidaEnFilaDelUsuario_data() {
        QTest::addColumn<int>("tecla");
        QTest::newRow("F2") << int(Qt::Key_F2);
        QTest::newRow("F3") << int(Qt::Key_F3);
    }
    void nuevaPartidaEnFilaDelUsuario() {
        QFETCH(int, tecla);
        Teclear(Qt::Key(tecla));
        QCOMPARE(controles.SGTablero->Row(), 1);
        Teclear(Qt::Key_Up);
        Teclear(Qt::Key_End);
        Teclear(Qt::Key_Return);
        QCOMPARE(controles.SGTablero->Row(), 0);
        Teclear(Qt::Key(tecla));
        QCOMPARE(controles.SGTablero->Col(), 5);
        QCOMPARE(controles.SGTablero->Row(), 1);
    }

    // The title bar's close button pressed during a move, twice: nothing
    // happens until the move is over, then the leave question comes once.
    void cierreDuranteLaJugada_data() {
        QTest::addColumn<bool>("duranteAnuncio");
        QTest::addColumn<bool>("consiente");
        QTest::newRow("during the slow display, answered No") << false << false;
        QTest::newRow("during the announcement, answered Yes") << true << true;
    }
    void cierreDuranteLaJugada() {
        QFETCH(bool, duranteAnuncio);
        QFETCH(bool, consiente);
        Partida(Posicion, 0, 0);
        if (!duranteAnuncio)
            form->BSiClick();
        int pedidos = 0;
        const auto cerrar = [&] {
            if (pedidos > 0 || !form->EnJugada())
                return;
            for (; pedidos < 2; ++pedidos)
                QWindowSystemInterface::handleCloseEvent<
                    QWindowSystemInterface::SynchronousDelivery>(form->windowHandle());
            QVERIFY(form->isVisible());
            QVERIFY(entorno->Preguntas.isEmpty());
        };
        (duranteAnuncio ? entorno->AlMensaje : entorno->AlEsperar) = cerrar;
        if (consiente)
            entorno->Respuestas << TEntorno::TRespuesta::Si;
        Teclear(Qt::Key_3);
        QCOMPARE(pedidos, 2);
        QVERIFY(!form->EnJugada());
        QTRY_COMPARE(entorno->Preguntas.size(), 1);
        QCOMPARE(entorno->Preguntas.first(), QString::fromUtf8(Textos::PreguntaSalir));
        QCOMPARE(form->isVisible(), !consiente);
        QCOMPARE(entorno->Mensajes.last() == QString::fromUtf8(Textos::Despedida), consiente);
        QTest::qWait(50);
        QCOMPARE(entorno->Preguntas.size(), 1);
    }
};

QTEST_MAIN(TPruebaCifrasTolvara)
#include "tst_cifras_tolvara.moc"
