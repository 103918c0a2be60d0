// The sowing game's window driven through its own grid, keys and menu, with
// the message boxes and the one-second wait replaced.
#include "UTextosTolvara.h"
#include "VentanaPrueba.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

using TRespuesta = TEntorno::TRespuesta;

Q_DECLARE_METATYPE(TPozos)

namespace {

const QColor Blanco(0xFF, 0xFF, 0xFF);
const QColor Verde(0x00, 0x80, 0x00);
const QColor Azul(0x00, 0x00, 0x80);
const QColor Rojo(0xFF, 0x00, 0x00);

QString Anuncio(int numero) {
    return Texto(Textos::Anuncio) + QString::number(numero);
}

// The cell that shows a pit.
TCelda CeldaDelPozo(int pozo) {
    return pozo < 6 ? TCelda{pozo, 1} : TCelda{11 - pozo, 0};
}

} // namespace

class TPruebaFormTolvara : public QObject, public TVentanaPrueba {
    Q_OBJECT

    // The twelve cell texts in pit order.
    QStringList Celdas() const {
        QStringList textos;
        for (int pozo = 0; pozo < 12; ++pozo) {
            const TCelda celda = CeldaDelPozo(pozo);
            textos << controles.SGTablero->Cells(celda.Col, celda.Fila);
        }
        return textos;
    }
    QStringList Celdas(const TPozos& pozos) const {
        QStringList textos;
        for (const int semillas : pozos)
            textos << QString::number(semillas);
        return textos;
    }
    QColor Turno() const { return controles.LTurno->palette().color(QPalette::Window); }
    // The cell that carries the mark, (-1, -1) for none.
    QPoint Marca(TRejilla::TMarca marca) const {
        return controles.SGTablero->Marca(marca).value_or(QPoint(-1, -1));
    }
    QPoint Actual() const { return {controles.SGTablero->Col(), controles.SGTablero->Row()}; }

    void Tecla(QKeySequence atajo) { QTest::keySequence(form.get(), atajo); }
    bool MenusActivos() const {
        bool activos = true;
        for (QMenu* menu : {controles.BNuevo, controles.BRetardo, controles.BNivel}) {
            activos = activos && menu->menuAction()->isEnabled();
            for (QAction* orden : menu->actions())
                activos = activos && orden->isEnabled();
        }
        return activos;
    }
    QStringList AccionesDeLaBarra() const {
        QStringList leyendas;
        for (QAction* accion : controles.MainMenu1->actions())
            if (accion->isVisible())
                leyendas << accion->text();
        return leyendas;
    }
    // With the delay on, notes the order in which the display writes the
    // cells: each wait finds the one cell written since the last wait.
    void AnotarRecorrido() {
        auto orden = std::make_shared<QList<TCelda>>();
        for (int col = 0; col < 6; ++col)
            for (int fila = 0; fila < 2; ++fila)
                controles.SGTablero->PonerCelda(col, fila, {});
        entorno->AlEsperar = [this, orden] {
            for (int col = 0; col < 6; ++col) {
                for (int fila = 0; fila < 2; ++fila) {
                    if (!controles.SGTablero->Cells(col, fila).isEmpty()) {
                        orden->append({col, fila});
                        controles.SGTablero->PonerCelda(col, fila, {});
                    }
                }
            }
        };
        recorrido_ = orden;
    }
    std::shared_ptr<QList<TCelda>> recorrido_;

private slots:
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() {
        CerrarVentana();
        recorrido_.reset();
    }

    // Right after start-up: empty board that ignores clicks, white square,
    // level 2, delay off, step back hidden.
    void arranque() {
        QCOMPARE(Celdas(), QStringList(12, QString()));
        QCOMPARE(controles.LPuntosMaq->text(), QString());
        QCOMPARE(controles.LPuntosUsu->text(), QString());
        QCOMPARE(Turno(), Blanco);
        QVERIFY(!controles.SGTablero->isEnabled());
        QCOMPARE(int(form->Vista().Nivel), 2);
        QVERIFY(!form->Vista().Tablero);
        QCOMPARE(form->Vista().Anterior, InstantaneaInicial());
        QVERIFY(controles.B2->isChecked() && controles.BNo->isChecked());
        QVERIFY(!controles.B1->isChecked() && !controles.B3->isChecked() &&
                !controles.B4->isChecked());
        QVERIFY(!controles.BSi->isChecked());
        QCOMPARE(AccionesDeLaBarra(), (QStringList{"&Juego", "&Ayuda"}));
        QVERIFY(!controles.BTruco->isEnabled());
        QVERIFY(MenusActivos());

        Clic({0, 1});
        Tecla(Qt::CTRL | Qt::Key_P);
        QCOMPARE(entorno->Mensajes, QStringList());
        QCOMPARE(Celdas(), QStringList(12, QString()));
    }

    // The window as designed: caption, fixed client area, place and controls.
    void disposicion_data() { FilasDeDisposicion(); }
    void disposicion() {
        QFETCH(QString, control);
        QFETCH(QRect, caja);
        QCOMPARE(Control(*form, control)->geometry(), caja);
        QCOMPARE(Control(*form, control)->parentWidget(), form->centralWidget());
    }

    void ventana() {
        QCOMPARE(form->windowTitle(), QString("Juego TOLVARA"));
        QCOMPARE(form->centralWidget()->size(), Geometria::Cliente);
        QCOMPARE(form->centralWidget()->y(), form->menuBar()->height());
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->pos(), Geometria::Lugar);
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(controles.Label3->pos(), QPoint(24, 32));
        QVERIFY(controles.Label3->font().underline() && controles.Label3->font().bold());
        // Comic Sans MS, or its look-alike where the system lacks it.
        const QString familia = QFontInfo(controles.Label1->font()).family();
        QVERIFY2(familia == "Comic Sans MS" || familia == "Comic Neue", qPrintable(familia));
        QCOMPARE(QFontInfo(controles.SGTablero->font()).pixelSize(), 19);
        // The background is a 1024 x 679 picture drawn at its own size from
        // its top-left corner: what shows is exactly that corner.
        const QImage fondo(QStringLiteral(":/vendrilo/fondo.jpg"));
        QCOMPARE(fondo.size(), QSize(1024, 679));
        QCOMPARE(controles.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 fondo.copy(0, 0, 433, 217).convertToFormat(QImage::Format_RGB32));
        // Stacking, bottom up; the grid lies on top and is the only focusable control.
        const QObjectList hijos = form->centralWidget()->children();
        const QList<QWidget*> orden{controles.Image1, controles.Label1,     controles.LPuntosMaq,
                                    controles.Label2, controles.LPuntosUsu, controles.Label3,
                                    controles.LTurno, controles.Shape1,     controles.Shape2,
                                    controles.Shape3, controles.SGTablero};
        for (qsizetype i = 1; i < orden.size(); ++i)
            QVERIFY(hijos.indexOf(orden[i - 1]) < hijos.indexOf(orden[i]));
        QCOMPARE(hijos.last(), controles.SGTablero);
        for (QObject* hijo : hijos)
            if (auto* control = qobject_cast<QWidget*>(hijo); control != controles.SGTablero)
                QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }

    // A new game from either side: fours everywhere, scores "  0", the
    // square in the colour of the side to move, the machine's opening move
    // announced before it is played.
    void nuevaPartida_data() {
        QTest::addColumn<QKeySequence>("atajo");
        QTest::addColumn<QStringList>("anuncios");
        QTest::addColumn<QColor>("turnoAlAnunciar");
        QTest::addColumn<QStringList>("celdas");
        QTest::newRow("jugador, F2")
            << QKeySequence(Qt::Key_F2) << QStringList() << QColor() << QStringList(12, "4");
        QTest::newRow("maquina, F3")
            << QKeySequence(Qt::Key_F3) << QStringList{Anuncio(1)} << Azul
            << QStringList{"5", "5", "5", "5", "4", "4", "4", "4", "4", "4", "4", "0"};
    }
    void nuevaPartida() {
        QFETCH(QKeySequence, atajo);
        QFETCH(QStringList, anuncios);
        QFETCH(QColor, turnoAlAnunciar);
        QFETCH(QStringList, celdas);
        entorno->AlMensaje = [&] {
            QCOMPARE(Celdas(), QStringList(12, "4"));
            QCOMPARE(Turno(), turnoAlAnunciar);
            QCOMPARE(controles.LPuntosMaq->text(), QString("  0"));
            QCOMPARE(controles.LPuntosUsu->text(), QString("  0"));
        };
        Tecla(atajo);
        QCOMPARE(entorno->Mensajes, anuncios);
        QCOMPARE(Celdas(), celdas);
        QCOMPARE(Turno(), Verde);
        QCOMPARE(controles.LPuntosMaq->text(), QString("  0"));
        QCOMPARE(controles.LPuntosUsu->text(), QString("  0"));
        QVERIFY(controles.SGTablero->isEnabled());
        QCOMPARE(int(form->Vista().Tablero->DameTurno()), 1);
    }

    // With the delay on, a cell is written, and shows its new count only
    // when its second is over: during the wait of cell (0, 1) the screen
    // still shows its old count; during the next one, the new.
    void celdaTrasSuSegundo() {
        Partida({1, 4, 4, 4, 4, 4, 0, 0, 1, 0, 0, 0}, 0, 0);
        Tecla(Qt::CTRL | Qt::Key_Y);
        TRejilla* rejilla = controles.SGTablero;
        // Where the cell's number shows: its maroon ink, whatever tint lies
        // behind it.
        const auto vista = [rejilla](int col) {
            const QImage imagen = rejilla->grab(rejilla->RectCelda(col, 1)).toImage();
            QList<QPoint> tinta;
            for (int y = 0; y < imagen.height(); ++y)
                for (int x = 0; x < imagen.width(); ++x)
                    if (const QColor c = imagen.pixelColor(x, y);
                        c.red() > 90 && c.green() < 25 && c.blue() < 25)
                        tinta << QPoint(x, y);
            return tinta;
        };
        // The same number: most of the ink in common (the tint behind changes
        // its soft edge; two different digits share a quarter at most).
        const auto mismo = [](const QList<QPoint>& a, const QList<QPoint>& b) {
            qsizetype comun = 0;
            for (const QPoint& punto : a)
                comun += b.contains(punto);
            return comun * 10 >= std::max(a.size(), b.size()) * 7;
        };
        const QList<QPoint> uno = vista(0);
        const QList<QPoint> cuatro = vista(1);
        QVERIFY(!uno.isEmpty() && !cuatro.isEmpty());
        QList<QStringList> escritas;
        QList<QList<bool>> comoAntes; // cells (0, 1) and (1, 1) look as before the move
        entorno->AlEsperar = [&] {
            escritas << QStringList{rejilla->Cells(0, 1), rejilla->Cells(1, 1)};
            comoAntes << QList<bool>{mismo(vista(0), uno), mismo(vista(1), cuatro)};
        };
        Clic({0, 1});
        QVERIFY(escritas.size() >= 2);
        QCOMPARE(escritas[0], (QStringList{"0", "4"}));
        QCOMPARE(comoAntes[0], (QList<bool>{true, true}));
        QCOMPARE(escritas[1], (QStringList{"0", "5"}));
        QCOMPARE(comoAntes[1], (QList<bool>{false, true}));
        QVERIFY(!mismo(vista(1), cuatro));
    }

    // The announcement counts the machine's cells 1 to 6 from the left.
    void numeroDelAnuncio_data() {
        QTest::addColumn<int>("pozo");
        QTest::addColumn<QString>("anuncio");
        QTest::newRow("arriba a la izquierda, pozo 11") << 11 << Anuncio(1);
        QTest::newRow("arriba a la derecha, pozo 6") << 6 << Anuncio(6);
    }
    void numeroDelAnuncio() {
        QFETCH(int, pozo);
        QFETCH(QString, anuncio);
        TPozos pozos{1, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0};
        pozos[static_cast<std::size_t>(pozo)] = 1;
        Partida(pozos, 0, 0);
        Clic({0, 1});
        QCOMPARE(entorno->Mensajes, QStringList{anuncio});
        QCOMPARE(Celdas()[pozo], QString("0"));
    }

    // An illegal click shows its message and changes nothing.
    void errorDeMovimiento_data() {
        QTest::addColumn<TCelda>("celda");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("casilla de la maquina") << TCelda{2, 0} << Texto(Textos::CasillaContraria);
        QTest::newRow("casilla vacia") << TCelda{1, 1} << Texto(Textos::CasillaVacia);
    }
    void errorDeMovimiento() {
        QFETCH(TCelda, celda);
        QFETCH(QString, mensaje);
        const TPozos pozos{4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
        Partida(pozos, 2, 2);
        const TInstantanea anterior = form->Vista().Anterior;
        Clic(celda);
        QCOMPARE(entorno->Mensajes, QStringList{mensaje});
        QCOMPARE(Celdas(), Celdas(pozos));
        QCOMPARE(Instantanea(*form->Vista().Tablero),
                 (TInstantanea{4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2}));
        QCOMPARE(form->Vista().Anterior, anterior);
        QCOMPARE(int(form->Vista().Tablero->DameTurno()), 1);
        QVERIFY(controles.SGTablero->isEnabled());
        QVERIFY(MenusActivos());
    }

    // The user's move leaves the machine without seeds: the user moves again.
    void laMaquinaSeQuedaSinSemillas() {
        Partida({2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 20, 24);
        Clic({0, 1});
        QCOMPARE(entorno->Mensajes, QStringList());
        QCOMPARE(Celdas(), Celdas({0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(Turno(), Verde);
        QVERIFY(controles.SGTablero->isEnabled());
        QCOMPARE(form->Vista().Anterior,
                 (TInstantanea{2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 20, 24}));
    }

    // A machine reply leaves the user without seeds: the machine moves again,
    // each move announced and then shown before the next.
    void elUsuarioSeQuedaSinSemillas() {
        Partida({0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 1, 0}, 20, 23);
        QList<QStringList> alAnunciar;
        entorno->AlMensaje = [&] {
            if (entorno->Mensajes.last().startsWith(Texto(Textos::Anuncio)))
                alAnunciar << Celdas();
        };
        Clic({5, 1});
        QVERIFY2(alAnunciar.size() >= 2, qPrintable(entorno->Mensajes.join(" | ")));
        for (qsizetype i = 0; i < alAnunciar.size(); ++i) {
            // The machine moved only because the user's row was empty...
            QCOMPARE(alAnunciar[i].mid(0, 6), QStringList(6, "0"));
            // ...and each of its moves was shown before the next one.
            if (i > 0)
                QVERIFY(alAnunciar[i] != alAnunciar[i - 1]);
        }
    }

    // The end of a game: the final walk starts at the pit just played, the
    // square is red during it and stays red, the verdict follows; a tie is
    // the user's win. The board then ignores clicks but the menu works.
    void finDePartida_data() {
        QTest::addColumn<TPozos>("pozos");
        QTest::addColumn<int>("puntosMaq");
        QTest::addColumn<int>("puntosUsu");
        QTest::addColumn<TCelda>("clic");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<TCelda>("inicioDelRecorrido");
        const TPozos cinco_seis{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
        const QString gana = Texto(Textos::Enhorabuena);
        const QString pierde = Texto(Textos::OtraVez);
        QTest::newRow("el usuario acaba y gana")
            << cinco_seis << 8 << 10 << TCelda{5, 1} << QStringList{gana} << TCelda{5, 1};
        QTest::newRow("el usuario acaba, empate")
            << cinco_seis << 8 << 6 << TCelda{5, 1} << QStringList{gana} << TCelda{5, 1};
        QTest::newRow("el usuario acaba y pierde")
            << cinco_seis << 8 << 2 << TCelda{5, 1} << QStringList{pierde} << TCelda{5, 1};
        QTest::newRow("la maquina acaba y gana")
            << TPozos{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1} << 10 << 5 << TCelda{2, 1}
            << QStringList{Anuncio(1), pierde} << TCelda{0, 0};
    }
    void finDePartida() {
        QFETCH(TPozos, pozos);
        QFETCH(int, puntosMaq);
        QFETCH(int, puntosUsu);
        QFETCH(TCelda, clic);
        QFETCH(QStringList, mensajes);
        QFETCH(TCelda, inicioDelRecorrido);
        Partida(pozos, static_cast<std::uint8_t>(puntosMaq), static_cast<std::uint8_t>(puntosUsu));
        Tecla(Qt::CTRL | Qt::Key_Y);
        AnotarRecorrido();
        const auto anotar = entorno->AlEsperar;
        QList<QColor> turnos;
        entorno->AlEsperar = [&] {
            anotar();
            turnos << Turno();
        };
        QList<QColor> alDictamen;
        entorno->AlMensaje = [&] { alDictamen << Turno(); };
        Clic(clic);
        QCOMPARE(entorno->Mensajes, mensajes);
        QCOMPARE(alDictamen.last(), Rojo);
        QCOMPARE(Turno(), Rojo);
        QVERIFY(recorrido_->size() >= 12);
        QCOMPARE(recorrido_->at(recorrido_->size() - 12), inicioDelRecorrido);
        QCOMPARE(turnos.mid(turnos.size() - 12), QList<QColor>(12, Rojo));
        QVERIFY(form->Vista().Tablero->FinPartida());
        QVERIFY(!controles.SGTablero->isEnabled());
        QVERIFY(MenusActivos());

        entorno->Mensajes.clear();
        Clic({0, 1});
        QCOMPARE(entorno->Mensajes, QStringList());
        Tecla(Qt::Key_F2);
        QVERIFY(controles.SGTablero->isEnabled());
        QCOMPARE(Turno(), Verde);
    }

    // Mouse: the press chooses the cell, the release plays it, once.
    void clicAlSoltar() {
        Partida({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 1, 2);
        const QPoint centro = controles.SGTablero->RectCelda(1, 1).center();
        QTest::mousePress(controles.SGTablero, Qt::LeftButton, {}, centro);
        QCOMPARE(Celdas(), QStringList(12, "4"));
        QCOMPARE(entorno->Mensajes, QStringList());
        QCOMPARE(form->Vista().Anterior, InstantaneaInicial());
        QTest::mouseRelease(controles.SGTablero, Qt::LeftButton, {}, centro);
        QCOMPARE(form->Vista().Anterior, (TInstantanea{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 2}));
        QCOMPARE(entorno->Mensajes.size(), 1); // the machine's one reply
    }

    // Keys that move the current cell play the cell they move to; a key that
    // cannot move it does nothing.
    void tecladoMueveYJuega() {
        Partida({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 1, 2);
        controles.SGTablero->PonerActual(0, 0);
        controles.SGTablero->setFocus();
        QTest::keyClick(controles.SGTablero, Qt::Key_Up); // already on row 0
        QCOMPARE(entorno->Mensajes, QStringList());
        QTest::keyClick(controles.SGTablero, Qt::Key_Right);
        QCOMPARE(entorno->Mensajes, QStringList{Texto(Textos::CasillaContraria)});
        QCOMPARE(form->Vista().Anterior, InstantaneaInicial());
        QTest::keyClick(controles.SGTablero, Qt::Key_Down);
        QCOMPARE(form->Vista().Anterior, (TInstantanea{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 2}));
        QCOMPARE(controles.SGTablero->Col(), 1);
        QCOMPARE(entorno->Mensajes.size(), 2); // and the machine's reply
    }

    // While a move runs the three game menus are disabled, the rest not, and
    // every click or key given meanwhile is dropped for good; the cursor
    // over the window shows that it is busy.
    void menusDuranteLaJugada() {
        Partida({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 1, 2);
        bool comprobado = false;
        entorno->AlMensaje = [&] {
            if (comprobado)
                return;
            comprobado = true;
            QVERIFY(!MenusActivos());
            QVERIFY(!controles.BNuevo->menuAction()->isEnabled());
            QVERIFY(controles.BSalir->isEnabled() && controles.Ayuda1->isEnabled());
            QVERIFY(controles.BJuego->menuAction()->isEnabled());
            QVERIFY(!controles.SGTablero->isEnabled());
            QVERIFY(form->EnJugada());
            QCOMPARE(controles.SGTablero->cursor().shape(), Qt::WaitCursor);
            QCOMPARE(controles.MainMenu1->cursor().shape(), Qt::WaitCursor);
            // Given during the move: all of it must come to nothing.
            controles.SGTablero->setEnabled(true);
            Clic({3, 1});
            controles.SGTablero->setEnabled(false);
            Tecla(Qt::Key_F1);
            Tecla(Qt::CTRL | Qt::Key_F4);
            QTest::mouseDClick(controles.Image1, Qt::LeftButton);
            QVERIFY(!form->close());
        };
        Clic({0, 1});
        QVERIFY(comprobado);
        QCOMPARE(entorno->Mensajes.size(), 1);
        QCOMPARE(entorno->Preguntas, QStringList());
        QCOMPARE(int(form->Vista().Nivel), 2);
        QVERIFY(!controles.BTruco->isVisible());
        QCOMPARE(controles.SGTablero->Col(), 0);
        QCOMPARE(form->Vista().Anterior, (TInstantanea{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 2}));
        QVERIFY(MenusActivos());
        QVERIFY(controles.SGTablero->isEnabled());
        QVERIFY(form->isVisible());
        QCOMPARE(controles.SGTablero->cursor().shape(), Qt::ArrowCursor);
    }

    // The level changes nothing on the board and applies to the machine's
    // next move: at level 1 it takes two seeds at once, at level 2 it sees
    // that the user would answer with three.
    void nivel_data() {
        QTest::addColumn<QKeySequence>("atajo");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QString>("anuncio");
        QTest::newRow("Ctrl+F1") << QKeySequence(Qt::CTRL | Qt::Key_F1) << 1 << Anuncio(1);
        QTest::newRow("Ctrl+F2") << QKeySequence(Qt::CTRL | Qt::Key_F2) << 2 << Anuncio(6);
    }
    void nivel() {
        QFETCH(QKeySequence, atajo);
        QFETCH(int, nivel);
        QFETCH(QString, anuncio);
        const TPozos pozos{1, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 1};
        Partida(pozos, 0, 0);
        Tecla(Qt::CTRL | Qt::Key_F4);
        QCOMPARE(int(form->Vista().Nivel), 4);
        QVERIFY(controles.B4->isChecked() && !controles.B2->isChecked());
        Tecla(atajo);
        QCOMPARE(int(form->Vista().Nivel), nivel);
        QList<QAction*> marcadas;
        for (QAction* opcion : {controles.B1, controles.B2, controles.B3, controles.B4})
            if (opcion->isChecked())
                marcadas << opcion;
        QCOMPARE(marcadas, QList<QAction*>{controles.BNivel->actions().at(nivel - 1)});
        QCOMPARE(Celdas(), Celdas(pozos));
        Clic({4, 1});
        QCOMPARE(entorno->Mensajes.value(0), anuncio);
    }

    // Delay: Ctrl+Y makes every display wait after each of its twelve cells,
    // Ctrl+N stops it.
    void retardo() {
        Tecla(Qt::CTRL | Qt::Key_Y);
        QVERIFY(controles.BSi->isChecked() && !controles.BNo->isChecked());
        Tecla(Qt::Key_F2);
        QCOMPARE(entorno->Esperas, 12);
        Tecla(Qt::CTRL | Qt::Key_N);
        QVERIFY(!controles.BSi->isChecked() && controles.BNo->isChecked());
        Tecla(Qt::Key_F2);
        QCOMPARE(entorno->Esperas, 12);
    }

    // Double clicks on the picture reveal and hide the step-back command.
    void mostrarPasoAtras() {
        QTest::mouseDClick(controles.Image1, Qt::LeftButton, {}, {5, 150});
        QCOMPARE(entorno->Mensajes, QStringList{Texto(Textos::NotaPasoAtras)});
        QCOMPARE(AccionesDeLaBarra(),
                 (QStringList{"&Juego", QString::fromUtf8("&Paso atrás"), "&Ayuda"}));
        QVERIFY(controles.BTruco->isEnabled());
        QTest::mouseDClick(controles.Image1, Qt::LeftButton, {}, {5, 150});
        QCOMPARE(entorno->Mensajes.size(), 1);
        QCOMPARE(AccionesDeLaBarra(), (QStringList{"&Juego", "&Ayuda"}));
        QVERIFY(!controles.BTruco->isEnabled());
        Tecla(Qt::CTRL | Qt::Key_P);
        QCOMPARE(entorno->Mensajes.size(), 1);
    }

    // Step back before any game: the error, and the board stays blank.
    void pasoAtrasSinPartida() {
        form->Image1DblClick();
        entorno->Mensajes.clear();
        Tecla(Qt::CTRL | Qt::Key_P);
        QCOMPARE(entorno->Mensajes, QStringList{Texto(Textos::SinJugadaAnterior)});
        QCOMPARE(Celdas(), QStringList(12, QString()));
        QVERIFY(!controles.SGTablero->isEnabled());
        QVERIFY(MenusActivos());
    }

    // Before the user's first move, even in a game the machine opened, the
    // step back gives the start position with the user to move.
    void pasoAtrasAntesDeJugar() {
        form->Image1DblClick();
        Tecla(Qt::Key_F3);
        entorno->Mensajes.clear();
        Tecla(Qt::CTRL | Qt::Key_P);
        QCOMPARE(entorno->Mensajes, QStringList());
        QCOMPARE(Celdas(), QStringList(12, "4"));
        QCOMPARE(Turno(), Verde);
        QCOMPARE(int(form->Vista().Tablero->DameTurno()), 1);
        QVERIFY(controles.SGTablero->isEnabled());
    }

    // The snapshot is the position before the user's last accepted move; two
    // step backs give it twice, a new game keeps it, an ended game resumes.
    void pasoAtrasTrasJugar() {
        form->Image1DblClick();
        Partida({1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, 20, 25);
        Clic({5, 1}); // captures pit 6 and ends the game
        QVERIFY(form->Vista().Tablero->FinPartida());
        const TInstantanea antes{1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 20, 25};
        QCOMPARE(form->Vista().Anterior, antes);

        for (int vez = 0; vez < 2; ++vez) {
            Tecla(Qt::CTRL | Qt::Key_P);
            QCOMPARE(Instantanea(*form->Vista().Tablero), antes);
            QCOMPARE(controles.LPuntosMaq->text(), QString("  20"));
            QCOMPARE(controles.LPuntosUsu->text(), QString("  25"));
            QCOMPARE(Turno(), Verde);
            QVERIFY(controles.SGTablero->isEnabled());
        }
        Tecla(Qt::Key_F2);
        QCOMPARE(form->Vista().Anterior, antes);
        Tecla(Qt::CTRL | Qt::Key_P);
        QCOMPARE(Instantanea(*form->Vista().Tablero), antes);
        QCOMPARE(int(form->Vista().Tablero->DameTurno()), 1);
    }

    // Leaving asks first; No keeps everything, Yes or closing the question
    // box says goodbye and releases the board.
    void salir_data() {
        QTest::addColumn<bool>("conMenu");
        QTest::addColumn<TRespuesta>("respuesta");
        QTest::addColumn<bool>("seVa");
        QTest::newRow("Ctrl+S, No") << true << TRespuesta::No << false;
        QTest::newRow("Ctrl+S, Si") << true << TRespuesta::Si << true;
        QTest::newRow("Ctrl+S, caja cerrada") << true << TRespuesta::Cerrada << true;
        QTest::newRow("boton de cierre, No") << false << TRespuesta::No << false;
        QTest::newRow("boton de cierre, Si") << false << TRespuesta::Si << true;
    }
    void salir() {
        QFETCH(bool, conMenu);
        QFETCH(TRespuesta, respuesta);
        QFETCH(bool, seVa);
        Tecla(Qt::Key_F2);
        entorno->Respuestas = {respuesta};
        if (conMenu)
            Tecla(Qt::CTRL | Qt::Key_S);
        else
            form->close();
        QCOMPARE(entorno->Preguntas, QStringList{Texto(Textos::PreguntaSalir)});
        QCOMPARE(form->isVisible(), !seVa);
        QCOMPARE(form->Vista().Tablero == nullptr, seVa);
        QCOMPARE(entorno->Mensajes, seVa ? QStringList{Texto(Textos::Despedida)} : QStringList());
        if (!seVa)
            QCOMPARE(Celdas(), QStringList(12, "4"));
    }

    // The machine's pit is marked from its announcement until the user's
    // next move starts, for screen readers too, drawn inside the cell and
    // leaving its number in sight; no mark moves the current cell.
    void marcaDeLaJugadaDeLaMaquina() {
        using enum TRejilla::TMarca;
        const QPoint ninguna(-1, -1);
        QList<QPoint> alAnunciar;
        QList<QPoint> actualAlAnunciar;
        entorno->AlMensaje = [&] {
            alAnunciar << Marca(Jugada);
            actualAlAnunciar << Actual();
        };
        Tecla(Qt::Key_F3); // the machine opens from its top-left pit: "1"
        QCOMPARE(alAnunciar, QList<QPoint>{QPoint(0, 0)});
        QCOMPARE(Marca(Jugada), QPoint(0, 0));

        Tecla(Qt::CTRL | Qt::Key_Y);
        QList<QPoint> enLosRecorridos;
        entorno->AlEsperar = [&] { enLosRecorridos << Marca(Jugada); };
        alAnunciar.clear();
        Clic({2, 1});
        QCOMPARE(entorno->Mensajes.size(), 2);
        const QPoint respuesta(entorno->Mensajes.last().section(' ', -1).toInt() - 1, 0);
        QCOMPARE(alAnunciar, QList<QPoint>{respuesta});
        // Gone during the user's walk, back on the reply's pit for its walk.
        QCOMPARE(enLosRecorridos, QList<QPoint>(12, ninguna) + QList<QPoint>(12, respuesta));
        QCOMPARE(Marca(Jugada), respuesta);
        // A new game puts the current cell on the user's row; marks leave it there.
        QCOMPARE(actualAlAnunciar, (QList<QPoint>{{0, 1}, {2, 1}}));
        QCOMPARE(Actual(), QPoint(2, 1));

        QAccessibleInterface* tabla = QAccessible::queryAccessibleInterface(controles.SGTablero);
        const QPoint otra((respuesta.x() + 1) % 6, 0);
        QCOMPARE(tabla->child(respuesta.x())->text(QAccessible::Description),
                 QString("última jugada de la máquina"));
        QCOMPARE(tabla->child(otra.x())->text(QAccessible::Description), QString());

        // Drawn: the marked cell's corner is neither olive like the others
        // nor the yellow of the current cell's frame, and its number shows.
        const QImage imagen = controles.SGTablero->grab().toImage();
        const auto esquina = [&](QPoint celda) {
            return imagen.pixelColor(
                controles.SGTablero->RectCelda(celda.x(), celda.y()).topLeft() + QPoint(6, 6));
        };
        QVERIFY(esquina(respuesta) != esquina(otra));
        QVERIFY(esquina(respuesta) != QColor(Qt::yellow));
        const QRect caja = controles.SGTablero->RectCelda(respuesta.x(), respuesta.y());
        int tinta = 0;
        for (int y = caja.top(); y <= caja.bottom(); ++y)
            for (int x = caja.left(); x <= caja.right(); ++x)
                tinta += imagen.pixelColor(x, y) == QColor(0x80, 0x00, 0x00);
        QVERIFY2(tinta > 10, qPrintable(QString::number(tinta)));

        Tecla(Qt::Key_F2);
        QCOMPARE(Marca(Jugada), ninguna);
    }

    // With the delay on, the display walks the cells in sowing order from
    // the pit just played, one wait a cell: here the user's pit 0, then the
    // machine's answer from cell (3, 0). The cell being written is marked
    // while its second runs, so the mark walks with it; it goes when the
    // walk ends.
    void recorridoDeLaSiembra() {
        using enum TRejilla::TMarca;
        Partida({1, 4, 4, 4, 4, 4, 0, 0, 1, 0, 0, 0}, 0, 0);
        Tecla(Qt::CTRL | Qt::Key_Y);
        AnotarRecorrido();
        const auto anotar = entorno->AlEsperar;
        QList<TCelda> marcas;
        QList<QPoint> actuales;
        entorno->AlEsperar = [&] {
            anotar();
            const QPoint marca = Marca(Siembra);
            marcas << TCelda{marca.x(), marca.y()};
            actuales << Actual();
        };
        QList<QPoint> alAnunciar;
        entorno->AlMensaje = [&] { alAnunciar << Marca(Siembra); };
        Clic({0, 1});
        QCOMPARE(entorno->Mensajes, QStringList{Anuncio(4)});
        const QList<TCelda> esperado{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                                     {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0},
                                     {3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {1, 1},
                                     {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 0}, {4, 0}};
        QCOMPARE(*recorrido_, esperado);
        QCOMPARE(entorno->Esperas, 24);
        QCOMPARE(marcas, esperado); // each time the cell just written
        QCOMPARE(alAnunciar, QList<QPoint>{QPoint(-1, -1)});
        QCOMPARE(Marca(Siembra), QPoint(-1, -1));
        QCOMPARE(actuales, QList<QPoint>(24, QPoint(0, 1)));
    }

    // F1 shows the 22 lines of the rules, also before the first game.
    void ayuda() {
        Tecla(Qt::Key_F1);
        QCOMPARE(entorno->Mensajes.size(), 1);
        const QStringList lineas = entorno->Mensajes[0].split('\n');
        QCOMPARE(lineas.size(), 22);
        QCOMPARE(lineas[0], QString("             TOLVARA"));
        QCOMPARE(lineas[8],
                 QString("   sitar una en cada una de las siguientes en sentido contrario "));
        QVERIFY(lineas[21].endsWith(QString("movimiento.")));
    }
};

QTEST_MAIN(TPruebaFormTolvara)
#include "tst_form_tolvara.moc"
