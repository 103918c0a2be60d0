// Random play through the real window: thousands of clicks, keys and menu
// commands over many games, with the boxes answered and the wait replaced.
// After every event the window must show exactly what the board holds.
#include "VentanaPrueba.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRandomGenerator>
#include <QTest>

class TPruebaAzarTolvara : public QObject, public TVentanaPrueba {
    Q_OBJECT

    // Events of one seeded run: with each seed, enough for more than fifty
    // games, some of them played to the end.
    static constexpr int Eventos = 6000;

    // Window and board agree; the window waits in one of its resting states.
    bool Coherente(QString& fallo) const {
        const auto mal = [&](const QString& que) {
            fallo = que;
            return false;
        };
        const QColor turno = controles.LTurno->palette().color(QPalette::Window);
        if (form->EnJugada())
            return mal("a move is still running");
        for (QMenu* menu : {controles.BNuevo, controles.BRetardo, controles.BNivel})
            if (!menu->menuAction()->isEnabled())
                return mal("a game menu stayed disabled");
        if (controles.BSi->isChecked() == controles.BNo->isChecked())
            return mal("delay marks");
        QAction* const niveles[] = {controles.B1, controles.B2, controles.B3, controles.B4};
        for (int i = 0; i < 4; ++i)
            if (niveles[i]->isChecked() != (form->Vista().Nivel == i + 1))
                return mal("level marks");
        if (controles.BTruco->isVisible() != controles.BTruco->isEnabled())
            return mal("step back shown and enabled apart");
        if (!form->Vista().Tablero) {
            if (controles.SGTablero->isEnabled() || turno != QColor(Qt::white))
                return mal("no game, yet the grid or square says otherwise");
            return true;
        }
        const TTablero& t = *form->Vista().Tablero;
        int total = t.Puntos(0) + t.Puntos(1);
        for (int fila = 0; fila < 2; ++fila) {
            for (int col = 0; col < 6; ++col) {
                total += t.Semillas(col, fila);
                if (controles.SGTablero->Cells(col, fila) != QString::number(t.Semillas(col, fila)))
                    return mal(QString("cell %1, %2").arg(col).arg(fila));
                const QString nombre = QAccessible::queryAccessibleInterface(controles.SGTablero)
                                           ->child(fila * 6 + col)
                                           ->text(QAccessible::Name);
                if (!nombre.endsWith(QString(": %1 ").arg(t.Semillas(col, fila)) +
                                     (t.Semillas(col, fila) == 1 ? "semilla" : "semillas")))
                    return mal("cell name " + nombre);
            }
        }
        if (total != 48)
            return mal("seeds not conserved");
        if (controles.LPuntosMaq->text() != "  " + QString::number(t.Puntos(0)) ||
            controles.LPuntosUsu->text() != "  " + QString::number(t.Puntos(1)))
            return mal("scores");
        const bool fin = t.FinPartida();
        if (!fin && t.DameTurno() != 1)
            return mal("the machine was left to move");
        if (turno != (fin ? QColor(0xFF, 0, 0) : QColor(0, 0x80, 0)))
            return mal("turn square colour");
        if (controles.SGTablero->isEnabled() == fin)
            return mal("grid enabled against the game's state");
        if (!fin && QApplication::focusWidget() != controles.SGTablero)
            return mal("the grid lost the focus while the user is to move");
        return true;
    }

private slots:
    // Runs before each data row, so no run inherits a board, messages or waits from the one
    // before.
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    // Seeded, so that a failure can be replayed; bounded in events alone, so
    // that a slow build plays the same games as a fast one.
    void juegoAlAzar_data() {
        QTest::addColumn<quint32>("semilla");
        QTest::newRow("semilla 1") << 1u;
        QTest::newRow("semilla 20240613") << 20240613u;
        QTest::newRow("semilla 77") << 77u;
    }
    void juegoAlAzar() {
        QFETCH(quint32, semilla);
        QRandomGenerator azar(semilla);
        const Qt::Key flechas[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                                   Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown,
                                   Qt::Key_Return, Qt::Key_Space};
        const Qt::Key niveles[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4};
        int partidas = 0;
        int finales = 0;
        for (int evento = 0; evento < Eventos; ++evento) {
            QString que;
            const int tirada = azar.bounded(100);
            if (tirada < 45) {
                const int col = azar.bounded(6);
                const int fila = azar.bounded(100) < 80 ? 1 : 0;
                que = QString("click %1, %2").arg(col).arg(fila);
                Clic({col, fila});
            } else if (tirada < 82) {
                const Qt::Key tecla = flechas[azar.bounded(int(std::size(flechas)))];
                que = QString("key %1").arg(tecla, 0, 16);
                Teclear(tecla);
            } else if (tirada < 84) {
                const bool usuario = azar.bounded(2) == 0;
                que = usuario ? "F2" : "F3";
                Teclear(usuario ? Qt::Key_F2 : Qt::Key_F3);
                ++partidas;
            } else if (tirada < 88) {
                const int nivel = azar.bounded(4);
                que = QString("Ctrl+F%1").arg(nivel + 1);
                Teclear(niveles[nivel], Qt::ControlModifier);
            } else if (tirada < 91) {
                const bool si = azar.bounded(2) == 0;
                que = si ? "Ctrl+Y" : "Ctrl+N";
                Teclear(si ? Qt::Key_Y : Qt::Key_N, Qt::ControlModifier);
            } else if (tirada < 94) {
                que = "Ctrl+P";
                Teclear(Qt::Key_P, Qt::ControlModifier);
            } else if (tirada < 96) {
                que = "double click on the picture";
                QTest::mouseDClick(controles.Image1, Qt::LeftButton, {}, {5, 150});
            } else if (tirada < 98) {
                que = "F1";
                Teclear(Qt::Key_F1);
            } else {
                que = "Ctrl+S, answered No";
                entorno->Respuestas = {TEntorno::TRespuesta::No};
                Teclear(Qt::Key_S, Qt::ControlModifier);
                QVERIFY(form->isVisible());
            }
            finales += form->Vista().Tablero && form->Vista().Tablero->FinPartida() &&
                       entorno->Mensajes.size() > 0 &&
                       (entorno->Mensajes.last().startsWith("****Fin"));
            QString fallo;
            QVERIFY2(Coherente(fallo),
                     qPrintable(QString("event %1 (%2): %3").arg(evento).arg(que, fallo)));
            entorno->Mensajes.clear();
        }
        // The run met the paths that matter: many games, some of them ended.
        QVERIFY2(partidas > 50, qPrintable(QString::number(partidas)));
        QVERIFY2(finales > 0, "no game reached its end");
        QVERIFY(entorno->Esperas > 0);
    }
};

QTEST_MAIN(TPruebaAzarTolvara)
#include "tst_azar_tolvara.moc"
