// The sowing game without a mouse: games started and played with keys sent
// to the window as the window system sends them, the current cell's frame,
// the menu's access keys, and what a screen reader reads.
#include "UTeclasTolvara.h"
#include "UTextosTolvara.h"
#include "VentanaPrueba.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

QString Nombre(QObject* objeto) {
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(objeto);
    return interfaz ? interfaz->text(QAccessible::Name) : QStringLiteral("<sin interfaz>");
}

// Walks what a screen reader walks under `interfaz` and lists what it would
// read wrongly: a visible node with no name, or decoration (a filler with
// nothing inside, which readers pass over) that has one.
void Recorrer(QAccessibleInterface* interfaz, QStringList& mal) {
    for (int i = 0; i < interfaz->childCount(); ++i) {
        QAccessibleInterface* hijo = interfaz->child(i);
        if (hijo == nullptr || hijo->state().invisible)
            continue;
        const bool adorno = hijo->role() == QAccessible::Client && hijo->childCount() == 0;
        const QString nombre = hijo->text(QAccessible::Name).trimmed();
        if (adorno != nombre.isEmpty())
            mal << QString("%1 \"%2\"")
                       .arg(hijo->object() ? hijo->object()->objectName() : QString("?"), nombre);
        Recorrer(hijo, mal);
    }
}

} // namespace

class TPruebaTecladoTolvara : public QObject, public TVentanaPrueba {
    Q_OBJECT

    QAccessibleInterface* Celda(int col, int fila) const {
        return QAccessible::queryAccessibleInterface(controles.SGTablero)->child(fila * 6 + col);
    }
    // Moves the current cell to (col, 1) and plays it, from the keyboard
    // alone: every cell the current cell passes is played on the way, so it
    // travels along the machine's row, where a move is only refused.
    void JugarCon(int col) {
        TRejilla* rejilla = controles.SGTablero;
        if (rejilla->Row() == 1 && rejilla->Col() == col) {
            Teclear(Qt::Key_Return);
            return;
        }
        if (rejilla->Row() == 1)
            Teclear(Qt::Key_Up);
        while (rejilla->Col() != col)
            Teclear(rejilla->Col() < col ? Qt::Key_Right : Qt::Key_Left);
        Teclear(Qt::Key_Down);
    }
    int PrimeraConSemillas() const {
        for (int col = 0; col < 6; ++col)
            if (form->Vista().Tablero->TieneSemillas(col, 1))
                return col;
        return -1;
    }
    // Every name a screen reader reads agrees with the board.
    void ComprobarNombres() {
        for (int fila = 0; fila < 2; ++fila) {
            for (int col = 0; col < 6; ++col) {
                const int semillas = form->Vista().Tablero->Semillas(col, fila);
                QCOMPARE(Celda(col, fila)->text(QAccessible::Name),
                         QString::fromStdString(Textos::NombreCasilla(col, fila, semillas)));
                QCOMPARE(Celda(col, fila)->text(QAccessible::Value), QString::number(semillas));
            }
        }
        QCOMPARE(Nombre(controles.LPuntosMaq),
                 QString::fromStdString(Textos::NombrePuntos(0, form->Vista().Tablero->Puntos(0))));
        QCOMPARE(Nombre(controles.LPuntosUsu),
                 QString::fromStdString(Textos::NombrePuntos(1, form->Vista().Tablero->Puntos(1))));
    }

private slots:
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    // A whole game at level 1 from the keyboard: F2, then arrows and Enter
    // only. Whenever the game waits for the user the grid holds the focus;
    // the machine's moves are announced; the verdict ends it.
    void partidaConTeclado_data() {
        QTest::addColumn<Qt::Key>("inicio");
        QTest::newRow("empieza el jugador, F2") << Qt::Key_F2;
        QTest::newRow("empieza la maquina, F3") << Qt::Key_F3;
    }
    void partidaConTeclado() {
        QFETCH(Qt::Key, inicio);
        Teclear(Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(int(form->Vista().Nivel), 1);
        Teclear(inicio);
        int jugadas = 0;
        while (!form->Vista().Tablero->FinPartida()) {
            QVERIFY2(++jugadas < 200, "the game does not end");
            QCOMPARE(QApplication::focusWidget(), controles.SGTablero);
            QVERIFY(controles.SGTablero->isEnabled());
            QCOMPARE(int(form->Vista().Tablero->DameTurno()), 1);
            const TInstantanea antes = Instantanea(*form->Vista().Tablero);
            JugarCon(PrimeraConSemillas());
            QVERIFY(Instantanea(*form->Vista().Tablero) != antes);
        }
        QVERIFY(jugadas > 3);
        const QString veredicto = entorno->Mensajes.last();
        QVERIFY(veredicto == Texto(Textos::Enhorabuena) || veredicto == Texto(Textos::OtraVez));
        QVERIFY(!entorno->Mensajes.filter(Texto(Textos::Anuncio)).isEmpty());
        // No move was ever refused for lack of seeds: only the walks along
        // the machine's row met a refusal.
        QVERIFY(!entorno->Mensajes.contains(Texto(Textos::CasillaVacia)));
        QVERIFY(!controles.SGTablero->isEnabled());
        QCOMPARE(Nombre(controles.LTurno), QString("Turno: partida terminada"));
        ComprobarNombres();
    }

    // Enter and Space play the current cell as a click on it would.
    void intro() {
        Teclear(Qt::Key_F2);
        QCOMPARE(controles.SGTablero->Row(), 1); // a new game starts on the user's row
        Teclear(Qt::Key_Up);                     // the machine's (0, 0): refused
        Teclear(Qt::Key_Space);
        Teclear(Qt::Key_Return);
        QCOMPARE(entorno->Mensajes, QStringList(3, Texto(Textos::CasillaContraria)));
        Teclear(Qt::Key_Down); // (0, 1): plays pit 0
        QCOMPARE(form->Vista().Anterior, InstantaneaInicial());
        QCOMPARE(entorno->Mensajes.size(), 4); // and the machine's answer
    }

    // A held key acts once. Its repeats, as X sends them (a release and a
    // press with one time, mostly not flagged as repeats), a flagged
    // repeat, and another key pressed while the key's move ran never act; a
    // new press of the key acts again. Enter and Space play the current
    // cell, the machine's (0, 0), which is refused; the shortcut F3 starts a
    // game that the machine opens.
    void teclaSostenida_data() {
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<QString>("efecto");
        QTest::newRow("Intro") << Qt::Key_Return << Texto(Textos::CasillaContraria);
        QTest::newRow("Espacio") << Qt::Key_Space << Texto(Textos::CasillaContraria);
        QTest::newRow("F3, atajo") << Qt::Key_F3 << Texto(Textos::Anuncio) + "1";
    }
    void teclaSostenida() {
        QFETCH(Qt::Key, tecla);
        QFETCH(QString, efecto);
        Partida({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0, 0);
        controles.SGTablero->PonerActual(0, 0); // the machine's
        controles.SGTablero->setFocus();
        const auto enviar = [&](QEvent::Type tipo, Qt::Key cual, ulong hora, bool repetida) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                form->windowHandle(), hora, tipo, cual, Qt::NoModifier, QString(), repetida);
        };
        entorno->AlMensaje = [&] {
            if (entorno->Mensajes.size() == 1)
                enviar(QEvent::KeyPress, Qt::Key_Down, 150, false); // pressed during the move
        };
        enviar(QEvent::KeyPress, tecla, 100, false);
        QCOMPARE(entorno->Mensajes, QStringList{efecto});
        const TInstantanea tras = Instantanea(*form->Vista().Tablero);
        const QPoint actual(controles.SGTablero->Col(), controles.SGTablero->Row());
        for (const ulong hora : {200UL, 240UL, 280UL}) {
            enviar(QEvent::KeyRelease, tecla, hora, false);
            enviar(QEvent::KeyPress, tecla, hora, false);
            enviar(QEvent::KeyRelease, Qt::Key_Down, hora + 1, false);
            enviar(QEvent::KeyPress, Qt::Key_Down, hora + 1, false);
        }
        enviar(QEvent::KeyPress, tecla, 290, true);
        QCOMPARE(entorno->Mensajes.size(), 1);
        QCOMPARE(Instantanea(*form->Vista().Tablero), tras);
        QCOMPARE(QPoint(controles.SGTablero->Col(), controles.SGTablero->Row()), actual);
        enviar(QEvent::KeyRelease, tecla, 300, false);
        enviar(QEvent::KeyPress, tecla, 500, false);
        QCOMPARE(entorno->Mensajes, QStringList(2, efecto));
    }

    // Every command of the menu from the keyboard: its access keys through
    // the menu bar, and its shortcut.
    void accesoPorMenu_data() {
        QTest::addColumn<QList<Qt::Key>>("teclas");
        QTest::addColumn<QString>("efecto");
        using L = QList<Qt::Key>;
        QTest::newRow("Alt+J N J: empieza el jugador")
            << L{Qt::Key_J, Qt::Key_N, Qt::Key_J} << "usuario";
        QTest::newRow("Alt+J N M: empieza la maquina")
            << L{Qt::Key_J, Qt::Key_N, Qt::Key_M} << "maquina";
        QTest::newRow("Alt+J R S: retardo si") << L{Qt::Key_J, Qt::Key_R, Qt::Key_S} << "retardo";
        QTest::newRow("Alt+J V 4: nivel 4") << L{Qt::Key_J, Qt::Key_V, Qt::Key_4} << "nivel 4";
        QTest::newRow("Alt+J S: salir") << L{Qt::Key_J, Qt::Key_S} << "salir";
        QTest::newRow("Alt+A: ayuda") << L{Qt::Key_A} << "ayuda";
        QTest::newRow("Alt+P: paso atras") << L{Qt::Key_P} << "paso atras";
    }
    void accesoPorMenu() {
        QFETCH(QList<Qt::Key>, teclas);
        QFETCH(QString, efecto);
        form->Image1DblClick(); // reveals "&Paso atrás"
        entorno->Mensajes.clear();
        Teclear(teclas.first(), Qt::AltModifier);
        for (qsizetype i = 1; i < teclas.size(); ++i) {
            QVERIFY2(QApplication::activePopupWidget(), "no menu is open");
            Teclear(teclas[i]);
        }
        QTRY_VERIFY(!QApplication::activePopupWidget());
        if (efecto == "usuario" || efecto == "maquina") {
            QVERIFY(form->Vista().Tablero);
            QCOMPARE(QApplication::focusWidget(), controles.SGTablero);
            QCOMPARE(entorno->Mensajes.size(), efecto == "maquina" ? 1 : 0);
        } else if (efecto == "retardo") {
            QVERIFY(controles.BSi->isChecked());
        } else if (efecto == "nivel 4") {
            QCOMPARE(int(form->Vista().Nivel), 4);
        } else if (efecto == "salir") {
            QCOMPARE(entorno->Preguntas, QStringList{Texto(Textos::PreguntaSalir)});
        } else if (efecto == "ayuda") {
            QCOMPARE(entorno->Mensajes, QStringList{QString::fromStdString(Textos::Ayuda())});
        } else {
            QCOMPARE(entorno->Mensajes, QStringList{Texto(Textos::SinJugadaAnterior)});
        }
    }

    // The access key of every caption on the menu bar is underlined below
    // the letter's own ink, so that the line shows under "J" as under "A".
    void teclaDeAccesoSubrayada_data() {
        QTest::addColumn<QString>("leyenda");
        QTest::newRow("&Juego") << "&Juego";
        QTest::newRow("&Paso atras") << QString::fromUtf8("&Paso atrás");
        QTest::newRow("&Ayuda") << "&Ayuda";
    }
    void teclaDeAccesoSubrayada() {
        QFETCH(QString, leyenda);
        QStyle* estilo = controles.MainMenu1->style();
        const QRect caja(0, 0, 160, 40);
        const auto dibujar = [&](const QString& texto) {
            QImage imagen(caja.size(), QImage::Format_RGB32);
            imagen.fill(Qt::white);
            QPainter pintor(&imagen);
            pintor.setFont(controles.MainMenu1->font());
            pintor.setPen(Qt::black);
            estilo->drawItemText(&pintor, caja, Qt::AlignCenter | Qt::TextShowMnemonic,
                                 controles.MainMenu1->palette(), true, texto);
            return imagen;
        };
        QString sinTecla = leyenda;
        sinTecla.remove('&');
        const QImage con = dibujar(leyenda);
        const QImage sin = dibujar(sinTecla);
        // The line: the pixels that differ. Above it, in its columns, the
        // letter's ink must end, with at least one clear row between (at
        // its very ends a kerned neighbour's tail may reach it).
        int izquierda = caja.width(), derecha = -1, arriba = caja.height();
        for (int y = 0; y < caja.height(); ++y)
            for (int x = 0; x < caja.width(); ++x)
                if (con.pixel(x, y) != sin.pixel(x, y)) {
                    izquierda = std::min(izquierda, x);
                    derecha = std::max(derecha, x);
                    arriba = std::min(arriba, y);
                }
        QVERIFY2(derecha - izquierda + 1 >= 3, "no underline, or hardly any");
        for (int x = izquierda + 1; x < derecha; ++x)
            for (int y = arriba - 1; y < caja.height(); ++y)
                QVERIFY2(qGray(sin.pixel(x, y)) > 200,
                         qPrintable(QString("ink at %1, %2 touches the underline").arg(x).arg(y)));
    }

    // Every access key of every drop-down menu is underlined below its
    // letter's ink, wherever the style puts the caption: drawn as the menu
    // draws the item, with and without the key, the pixels that differ are
    // the line, and in its columns the caption's ink ends at least one clear
    // row above it.
    void teclaDeAccesoEnLosMenus() {
        int leyendas = 0;
        for (QMenu* menu :
             {controles.BJuego, controles.BNuevo, controles.BRetardo, controles.BNivel}) {
            for (QAction* accion : menu->actions()) {
                if (accion->isSeparator())
                    continue;
                const QString leyenda = accion->text();
                QStyleOptionMenuItem opcion;
                opcion.initFrom(menu);
                opcion.menuItemType =
                    accion->menu() ? QStyleOptionMenuItem::SubMenu : QStyleOptionMenuItem::Normal;
                opcion.checkType = accion->isCheckable() ? QStyleOptionMenuItem::Exclusive
                                                         : QStyleOptionMenuItem::NotCheckable;
                opcion.checked = accion->isChecked();
                opcion.menuHasCheckableItems = true;
                opcion.font = menu->font();
                opcion.reservedShortcutWidth = 60;
                opcion.rect = QRect(0, 0, 260, menu->fontMetrics().height() + 12);
                const auto dibujar = [&](const QString& texto) {
                    QImage imagen(opcion.rect.size(), QImage::Format_RGB32);
                    imagen.fill(Qt::white);
                    QPainter pintor(&imagen);
                    pintor.setFont(menu->font());
                    opcion.text = texto + '\t' + accion->shortcut().toString();
                    menu->style()->drawControl(QStyle::CE_MenuItem, &opcion, &pintor, menu);
                    return imagen;
                };
                QString sinTecla = leyenda;
                sinTecla.remove('&');
                const QImage con = dibujar(leyenda);
                const QImage sin = dibujar(sinTecla);
                QRect linea;
                for (int y = 0; y < con.height(); ++y)
                    for (int x = 0; x < con.width(); ++x)
                        if (con.pixel(x, y) != sin.pixel(x, y))
                            linea |= QRect(x, y, 1, 1);
                QVERIFY2(linea.width() >= 3, qPrintable(leyenda + ": no underline"));
                QVERIFY2(linea.height() <= 3, qPrintable(leyenda + ": not a line"));
                const QColor fondo = sin.pixelColor(linea.left() - 4, linea.top());
                for (int x = linea.left() + 1; x < linea.right(); ++x)
                    QVERIFY2(sin.pixelColor(x, linea.top() - 1) == fondo,
                             qPrintable(leyenda + ": ink touches the underline"));
                ++leyendas;
            }
        }
        QCOMPARE(leyendas, 12);
    }

    // A key's own press from its repeats, as the window system sends them:
    // "|" holds back the keys held down; R and S stand for Enter and Space,
    // p, r and a for a press, a release and a press flagged as a repeat,
    // each at its time. Every event either acts (1) or is dropped (0).
    void pulsaciones_data() {
        QTest::addColumn<QString>("eventos");
        QTest::addColumn<QString>("actuan");
        QTest::newRow("repeticiones de X: suelta y pulsa a la vez")
            << "pR100 | rR200 pR200 rR240 pR240 rR300 pR900"
            << "1000001";
        QTest::newRow("repeticiones marcadas") << "pR100 | aR150 aR190 rR300 pR400"
                                               << "10001";
        QTest::newRow("soltada antes de retener") << "pR100 rR150 | pR400"
                                                  << "111";
        QTest::newRow("se retiene mientras se atiende la suelta de una repeticion")
            << "pS100 rS200 | pS200 rS260 pS260 rS300 pS500"
            << "1100001";
        QTest::newRow("suelta perdida: la pulsacion siguiente es nueva") << "pR100 | pR500"
                                                                         << "11";
        QTest::newRow("otra tecla pulsada despues no se retiene") << "pR100 | pS150 rS200 pS200"
                                                                  << "1111";
        QTest::newRow("retenida dos veces") << "pR100 | | rR200 pR200 rR300 pR400"
                                            << "10001";
        QTest::newRow("sin hora: solo cuenta la marca") << "pR0 | rR0 aR0 pR0"
                                                        << "1001";
    }
    void pulsaciones() {
        QFETCH(QString, eventos);
        QFETCH(QString, actuan);
        TPulsaciones pulsaciones;
        QString resultado;
        for (const QString& paso : eventos.split(' ')) {
            if (paso == "|") {
                pulsaciones.RetenerPulsadas();
                continue;
            }
            const QChar tipo = paso[0];
            const Qt::Key tecla = paso[1] == 'R' ? Qt::Key_Return : Qt::Key_Space;
            QKeyEvent evento(tipo == 'r' ? QEvent::KeyRelease : QEvent::KeyPress, tecla,
                             Qt::NoModifier, QString(), tipo == 'a');
            evento.setTimestamp(paso.mid(2).toULongLong());
            resultado += pulsaciones.Descartar(evento) ? '0' : '1';
        }
        QCOMPARE(resultado, actuan);
    }

    // The current cell carries a wide frame while the grid has the focus;
    // it changes nothing but the edge of that cell, so the number stays.
    void marcoDeLaCeldaActual() {
        Teclear(Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), controles.SGTablero);
        controles.SGTablero->PonerActual(0, 0);
        Teclear(Qt::Key_Right); // current cell (1, 0), refused
        QCOMPARE(entorno->Mensajes.size(), 1);
        const QImage conFoco = controles.SGTablero->grab().toImage();
        controles.SGTablero->clearFocus();
        const QImage sinFoco = controles.SGTablero->grab().toImage();
        QCOMPARE(conFoco.size(), sinFoco.size());
        const QRect celda = controles.SGTablero->RectCelda(1, 0);
        const QRect numero = celda.adjusted(5, 5, -5, -5);
        int marcados = 0;
        for (int y = 0; y < conFoco.height(); ++y) {
            for (int x = 0; x < conFoco.width(); ++x) {
                if (conFoco.pixel(x, y) == sinFoco.pixel(x, y))
                    continue;
                QVERIFY2(celda.contains(x, y) && !numero.contains(x, y),
                         qPrintable(QString("changed at %1, %2").arg(x).arg(y)));
                ++marcados;
            }
        }
        // At least a three-pixel band all round a 40-pixel cell.
        QVERIFY2(marcados >= 3 * 4 * 32, qPrintable(QString::number(marcados)));
        QCOMPARE(Celda(1, 0)->text(QAccessible::Value), QString("4"));
    }

    // Names of every control and none for decoration, and how cells, turn square and scores read
    // before a game, after a few moves and at the end.
    void nombresAccesibles() {
        QStringList mal;
        Recorrer(QAccessible::queryAccessibleInterface(form.get()), mal);
        QVERIFY2(mal.isEmpty(), qPrintable(mal.join(", ")));
        for (QWidget* adorno : std::initializer_list<QWidget*>{
                 controles.Image1, controles.Shape1, controles.Shape2, controles.Shape3}) {
            QCOMPARE(QAccessible::queryAccessibleInterface(adorno)->role(), QAccessible::Client);
            QCOMPARE(Nombre(adorno), QString());
        }
        QCOMPARE(Nombre(controles.SGTablero), QString("Casillas"));
        QCOMPARE(Nombre(controles.LTurno), QString("Turno: sin partida"));
        QCOMPARE(Nombre(controles.LPuntosMaq), QString::fromUtf8("Puntos de la máquina"));
        QCOMPARE(Celda(2, 1)->text(QAccessible::Name), QString("Casilla 3 del usuario"));
        QCOMPARE(Celda(0, 0)->role(), QAccessible::Cell);
        QVERIFY(Celda(0, 0)->state().disabled);
        for (QAction* orden : controles.BNivel->actions())
            QVERIFY(!QAccessible::queryAccessibleInterface(controles.BNivel)
                         ->child(static_cast<int>(controles.BNivel->actions().indexOf(orden)))
                         ->text(QAccessible::Name)
                         .isEmpty());

        Teclear(Qt::Key_F2);
        QCOMPARE(Celda(2, 1)->text(QAccessible::Name),
                 QString("Casilla 3 del usuario: 4 semillas"));
        QCOMPARE(Nombre(controles.LTurno), QString("Turno: juega el usuario"));
        QCOMPARE(Nombre(controles.LPuntosUsu), QString("Puntos del usuario: 0"));
        for (int jugada = 0; jugada < 3; ++jugada)
            JugarCon(PrimeraConSemillas());
        ComprobarNombres();
        // Cell (0, 0) is pit 11, the machine's first from the left.
        QCOMPARE(Celda(0, 0)->text(QAccessible::Name),
                 QString::fromUtf8("Casilla 1 de la máquina: %1 %2")
                     .arg(form->Vista().Tablero->Semillas(0, 0))
                     .arg(form->Vista().Tablero->Semillas(0, 0) == 1 ? "semilla" : "semillas"));
        QVERIFY(Celda(controles.SGTablero->Col(), controles.SGTablero->Row())->state().focused);
        QCOMPARE(QAccessible::queryAccessibleInterface(controles.SGTablero)->focusChild(),
                 Celda(controles.SGTablero->Col(), controles.SGTablero->Row()));
        // While the machine is to move, the square says so.
        QString alAnunciar;
        entorno->AlMensaje = [&] { alAnunciar = Nombre(controles.LTurno); };
        JugarCon(PrimeraConSemillas());
        QCOMPARE(alAnunciar, QString::fromUtf8("Turno: juega la máquina"));
    }
};

QTEST_MAIN(TPruebaTecladoTolvara)
#include "tst_teclado_tolvara.moc"
