// The game in the player's language: the language chosen from the locale
// settings, by the rule and by the real program; the English texts through
// the real window and its boxes and the names a screen reader reads; and in
// every language, every text inside its control and no access key twice in
// one menu.
#include "LocalesPrueba.h"
#include "UAccesibleTolvara.h"
#include "UTextosTolvara.h"
#include "UTraduccionTolvara.h"
#include "VentanaPrueba.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using TRespuesta = TEntorno::TRespuesta;

namespace {

const QString Ingles = QStringLiteral("en");

// Spanish and the languages of the catalogues in the sources, one row each.
void FilasDeIdiomas() {
    QTest::addColumn<QString>("idioma");
    QTest::newRow("es") << QStringLiteral("es");
    for (const QString& idioma : QStringLiteral(TOLVARA_IDIOMAS).split(u',', Qt::SkipEmptyParts))
        QTest::newRow(qPrintable(idioma)) << idioma;
}

const QString Ayuda =
    QStringLiteral("             TOLVARA\n"
                   "\n"
                   "\n"
                   ">>>Goal: Capture as many seeds as you can. The winner is the\n"
                   "   one who has made the most captures by the end of the game.\n"
                   "\n"
                   ">>>Moves: A move consists of taking all the seeds out of one of\n"
                   "   your own pits (with a click) and dropping one into each of\n"
                   "   the following pits, counter-clockwise (this is automatic).\n"
                   "   The players take turns, except when one of them has no pit\n"
                   "   of their own with seeds in it.\n"
                   "\n"
                   ">>>Captures: If the last seed of a move falls into an opposing\n"
                   "   pit that then holds 2 or 3 seeds (it held 1 or 2 before the\n"
                   "   move), that pit is emptied and its seeds go to the score of\n"
                   "   the player who moved. If the pit before it also holds 2 or 3\n"
                   "   seeds, those are captured too, whichever side of the board\n"
                   "   that pit is on.\n"
                   "\n"
                   ">>>End: Either when 0 or 1 seeds are left, or when 2 seeds are\n"
                   "   left on the board and the player whose turn it is cannot\n"
                   "   make any capture with the next move.");

// Runs `accion` on the first message box that opens within thirty seconds.
void AlAbrirseCaja(std::function<void(QMessageBox*)> accion) {
    auto* sondeo = new QTimer;
    const qint64 inicio = QDateTime::currentMSecsSinceEpoch();
    QObject::connect(sondeo, &QTimer::timeout, [=] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caja)
            accion(caja);
        if (caja || QDateTime::currentMSecsSinceEpoch() - inicio > 30000) {
            // Stopped now: with no event loop outside the box, the deletion waits.
            sondeo->stop();
            sondeo->deleteLater();
        }
    });
    sondeo->start(20);
}

// The access keys of a menu's visible items, in order, lower case.
QString TeclasDeAcceso(const QWidget* menu) {
    QString teclas;
    for (const QAction* accion : menu->actions()) {
        const qsizetype marca = accion->text().indexOf(u'&');
        if (accion->isVisible() && marca >= 0)
            teclas += accion->text().at(marca + 1).toLower();
    }
    return teclas;
}

} // namespace

class TPruebaIdiomaTolvara : public QObject, public TVentanaPrueba {
    Q_OBJECT

    std::unique_ptr<TTraduccion> traduccion_;

    // The window opened again with the catalogues of `idioma`.
    [[nodiscard]] bool AbrirEn(const QString& idioma) {
        CerrarVentana();
        traduccion_ = std::make_unique<TTraduccion>(idioma);
        traduccion_->Instalar();
        return AbrirVentana();
    }

    // The window's captions by the name of their control.
    QMap<QString, QString> Leyendas() const {
        QMap<QString, QString> leyendas{{"ventana", form->windowTitle()},
                                        {"Label1", controles.Label1->text()},
                                        {"Label2", controles.Label2->text()},
                                        {"Label3", controles.Label3->text()}};
        const std::pair<const char*, QAction*> acciones[] = {
            {"BJuego", controles.BJuego->menuAction()},
            {"BNuevo", controles.BNuevo->menuAction()},
            {"BIniUsu", controles.BIniUsu},
            {"BIniMaq", controles.BIniMaq},
            {"BRetardo", controles.BRetardo->menuAction()},
            {"BSi", controles.BSi},
            {"BNo", controles.BNo},
            {"BNivel", controles.BNivel->menuAction()},
            {"B1", controles.B1},
            {"B2", controles.B2},
            {"B3", controles.B3},
            {"B4", controles.B4},
            {"BSalir", controles.BSalir},
            {"BTruco", controles.BTruco},
            {"Ayuda1", controles.Ayuda1}};
        for (const auto& [nombre, accion] : acciones)
            leyendas.insert(nombre, accion->text());
        return leyendas;
    }

    // What a screen reader reads: "Name" or "Name descripcion" of a control,
    // "celda c,f" of a cell of the board.
    QString Accesible(const QString& que) const {
        if (que.startsWith("celda ")) {
            const QStringList partes = que.mid(6).split(u',');
            QAccessibleInterface* tabla =
                QAccessible::queryAccessibleInterface(controles.SGTablero);
            return tabla->child(TAccesibleRejilla::Indice(partes[0].toInt(), partes[1].toInt()))
                ->text(QAccessible::Name);
        }
        // The board's client area by its role, every control by its object name.
        const QString nombre = que.section(u' ', 0, 0);
        QWidget* control = nombre == QLatin1String("tablero") ? form->centralWidget()
                                                              : form->findChild<QWidget*>(nombre);
        if (!control)
            return QStringLiteral("(no such control)");
        return QAccessible::queryAccessibleInterface(control)->text(
            que.endsWith(" descripcion") ? QAccessible::Description : QAccessible::Name);
    }

private slots:
    void init() { QVERIFY(AbrirEn(Ingles)); }
    void cleanup() {
        CerrarVentana();
        traduccion_.reset();
    }

    // The first language of the player's order of preference that the game speaks.
    void eleccion_data() { FilasDeLocales(); }
    void eleccion() {
        QFETCH(QStringList, variables);
        QFETCH(QString, idioma);
        QCOMPARE(IdiomaDelJugador(EntornoDeLocale(variables), IdiomasDeLosJuegos), idioma);
    }

    // Every catalogue of the sources is built into the program and loads, and
    // Qt's own catalogue comes with each language, Spanish included.
    void catalogos_data() { FilasDeIdiomas(); }
    void catalogos() {
        QFETCH(QString, idioma);
        QCOMPARE(IdiomasConCatalogo().contains(idioma), idioma != u"es");
        const TTraduccion traduccion(idioma);
        QCOMPARE(traduccion.Idioma(), idioma);
        QCOMPARE(traduccion.ConCatalogo(), idioma != u"es");
        // Qt's English catalogue holds nothing: Qt's texts are English already.
        if (idioma != u"en")
            QVERIFY(traduccion.ConTextosDeQt());
    }

    // The real program follows the same rule: its help is in the language
    // the table gives, as that language's catalogue has it.
    void programaEnSuIdioma_data() { FilasDeLocales(); }
    void programaEnSuIdioma() {
        QFETCH(QStringList, variables);
        QFETCH(QString, idioma);
        QString esperado = QStringLiteral("Muestra la versión y termina.");
        if (idioma != u"es") {
            QTranslator catalogo;
            if (!catalogo.load(QStringLiteral("vendrilo_") + idioma, QStringLiteral(":/i18n")))
                QSKIP(qPrintable(QStringLiteral("no catalogue of %1 in this build").arg(idioma)));
            esperado = catalogo.translate("LineaOrdenes", esperado.toUtf8().constData());
            QVERIFY(!esperado.isEmpty());
        }
        QProcessEnvironment ambiente = EntornoDeLocale(variables);
        ambiente.insert("PATH", qEnvironmentVariable("PATH"));
        QProcess programa;
        programa.setProcessEnvironment(ambiente);
        programa.start(QStringLiteral(TOLVARA_PROGRAMA), {"--help"});
        QVERIFY(programa.waitForFinished(60000));
        const QString ayuda = QString::fromUtf8(programa.readAllStandardOutput());
        QVERIFY2(ayuda.contains(esperado), qPrintable(ayuda));
    }

    // The window's captions and the menu in English.
    void leyendas_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("texto");
        const std::pair<const char*, const char*> filas[] = {
            {"ventana", "TOLVARA Game"},
            {"Label1", "Computer"},
            {"Label2", "Player"},
            {"Label3", "Turn"},
            {"BJuego", "&Game"},
            {"BNuevo", "&New"},
            {"BIniUsu", "&Player starts"},
            {"BIniMaq", "&Computer starts"},
            {"BRetardo", "&Delay"},
            {"BSi", "&On"},
            {"BNo", "O&ff"},
            {"BNivel", "&Level"},
            {"B1", "&1 Beginner"},
            {"B2", "&2 Normal"},
            {"B3", "&3 Intermediate"},
            {"B4", "&4 Advanced"},
            {"BSalir", "&Quit"},
            {"BTruco", "&Step back"},
            {"Ayuda1", "&Help"},
        };
        for (const auto& [control, texto] : filas)
            QTest::newRow(control) << QString(control) << QString(texto);
    }
    void leyendas() {
        QFETCH(QString, control);
        QFETCH(QString, texto);
        QCOMPARE(Leyendas().value(control, "(no such control)"), texto);
    }

    // No two items of one menu share an access key, in any language.
    void teclasDeAcceso_data() { FilasDeIdiomas(); }
    void teclasDeAcceso() {
        QFETCH(QString, idioma);
        QVERIFY(AbrirEn(idioma));
        form->Image1DblClick();
        for (const QWidget* menu : std::initializer_list<const QWidget*>{
                 controles.MainMenu1, controles.BJuego, controles.BNuevo, controles.BRetardo,
                 controles.BNivel}) {
            const QString teclas = TeclasDeAcceso(menu);
            QVERIFY(!teclas.isEmpty());
            for (const QChar tecla : teclas)
                QVERIFY2(teclas.count(tecla) == 1, qPrintable(teclas));
        }
    }

    // The boxes of a game, in English, as the window shows them.
    void mensajes_data() {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QStringList>("textos");
        const QString ganaOPierde = "****Game over****\n\n";
        QTest::newRow("the computer's move")
            << "F3" << QStringList{"I'm going to move the seeds from my pit 1"};
        QTest::newRow("a pit of the computer")
            << "clic arriba"
            << QStringList{"**** Move error: ****\n\nThat pit belongs to your opponent\n"
                           "Click one of your own pits"};
        QTest::newRow("an empty pit")
            << "clic en vacia"
            << QStringList{"**** Move error: ****\n\nThat pit has no seeds to move\n"
                           "Click another pit"};
        QTest::newRow("the player wins")
            << "gana"
            << QStringList{ganaOPierde +
                           "      CONGRATULATIONS!!!\nThe computer couldn't beat you"};
        QTest::newRow("the player loses")
            << "pierde"
            << QStringList{ganaOPierde + "         Better luck next time  :-(\n"
                                         "You could do with a bit more practice!"};
        QTest::newRow("the step-back note")
            << "doble clic" << QStringList{"Keyboard shortcut for Step Back\n      Ctrl+P"};
        QTest::newRow("step back without a game")
            << "paso atras"
            << QStringList{"****Cannot step back****\n\nThere is no move to take back."};
        QTest::newRow("help") << "F1" << QStringList{Ayuda};
        QTest::newRow("leaving") << "Ctrl+S"
                                 << QStringList{"Do you really want to leave?",
                                                "See you next game!\n\nHave a nice day  ;-)"};
    }
    void mensajes() {
        QFETCH(QString, accion);
        QFETCH(QStringList, textos);
        const TPozos cincoSeis{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
        if (accion == "F3") {
            Teclear(Qt::Key_F3);
        } else if (accion == "clic arriba") {
            Teclear(Qt::Key_F2);
            Clic({2, 0});
        } else if (accion == "clic en vacia") {
            Partida({4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 2, 2);
            Clic({1, 1});
        } else if (accion == "gana" || accion == "pierde") {
            Partida(cincoSeis, 8, accion == "gana" ? 10 : 2);
            Clic({5, 1});
        } else if (accion == "doble clic") {
            form->Image1DblClick();
        } else if (accion == "paso atras") {
            form->Image1DblClick();
            entorno->Mensajes.clear();
            Teclear(Qt::Key_P, Qt::ControlModifier);
        } else if (accion == "F1") {
            Teclear(Qt::Key_F1);
        } else if (accion == "Ctrl+S") {
            entorno->Respuestas = {TRespuesta::Si};
            Teclear(Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(entorno->Preguntas + entorno->Mensajes, textos);
    }

    // What a screen reader reads of the window in a game; decoration reads
    // nothing.
    void accesible_data() {
        QTest::addColumn<QString>("que");
        QTest::addColumn<QString>("texto");
        const std::pair<const char*, const char*> filas[] = {
            {"tablero", "Game board"},
            {"Image1", ""},
            {"SGTablero", "Pits"},
            {"SGTablero descripcion",
             "The computer's pits on top, the player's below. The digits 1 to 6 play the "
             "player's pit of that number. The arrow keys move the current pit and play it; "
             "Enter or Space plays the current pit."},
            {"celda 0,1", "Player's pit 1: 1 seed"},
            {"celda 1,1", "Player's pit 2: 0 seeds"},
            {"celda 0,0", "Computer's pit 1: 4 seeds"},
            {"LTurno", "Turn: player to move"},
            {"LPuntosMaq", "Computer's score: 3"},
            {"LPuntosUsu", "Player's score: 5"},
            {"Shape1", ""},
            {"Shape2", ""},
            {"Shape3", ""},
            {"MainMenu1", "Menu"},
        };
        for (const auto& [que, texto] : filas)
            QTest::newRow(que) << QString(que) << QString::fromUtf8(texto);
    }
    void accesible() {
        QFETCH(QString, que);
        QFETCH(QString, texto);
        InstalarAccesibilidad();
        Partida({1, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 3, 5);
        QCOMPARE(Accesible(que), texto);
    }

    // The cell the computer played from, and the turn square before a game
    // and after it.
    void accesibleDelTurno() {
        InstalarAccesibilidad();
        QAccessibleInterface* turno = QAccessible::queryAccessibleInterface(controles.LTurno);
        QCOMPARE(turno->text(QAccessible::Name), QString("Turn: no game"));
        Teclear(Qt::Key_F3);
        QAccessibleInterface* tabla = QAccessible::queryAccessibleInterface(controles.SGTablero);
        QCOMPARE(tabla->child(TAccesibleRejilla::Indice(0, 0))->text(QAccessible::Description),
                 QString("the computer's last move"));
        Partida({0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, 8, 10);
        Clic({5, 1});
        QCOMPARE(turno->text(QAccessible::Name), QString("Turn: game over"));
    }

    // Every caption within its control, with the font it is drawn in, in
    // every language; the menu bar holds all its items on one row (the menus
    // take the width their items need).
    void sinCortes_data() { FilasDeIdiomas(); }
    void sinCortes() {
        QFETCH(QString, idioma);
        QVERIFY(AbrirEn(idioma));
        form->Image1DblClick();
        for (QLabel* etiqueta : {controles.Label1, controles.Label2, controles.Label3}) {
            const QSize necesita = QFontMetrics(etiqueta->font()).size(0, etiqueta->text());
            QVERIFY2(necesita.width() <= etiqueta->contentsRect().width() &&
                         necesita.height() <= etiqueta->contentsRect().height(),
                     qPrintable(etiqueta->text()));
        }
        QMenuBar* barra = controles.MainMenu1;
        const QList<QAction*> arriba = barra->actions();
        for (QAction* accion : arriba) {
            const QRect caja = barra->actionGeometry(accion);
            QVERIFY2(!caja.isEmpty() && barra->rect().contains(caja), qPrintable(accion->text()));
            QCOMPARE(caja.top(), barra->actionGeometry(arriba.first()).top());
            QVERIFY(QFontMetrics(barra->font())
                        .horizontalAdvance(QString(accion->text()).remove(u'&')) < caja.width());
        }
        QCOMPARE(form->size(), QSize(431, 185 + barra->height()));
    }

    // Every box of the game, opened for real in every language, shows each
    // line of its text whole, unbroken, inside the screen (1024 x 768, where
    // a box breaks lines wider than 500 pixels).
    void cajasSinCortes_data() { FilasDeIdiomas(); }
    void cajasSinCortes() {
        QFETCH(QString, idioma);
        QVERIFY(AbrirEn(idioma));
        QStringList textos{Textos::Traducido(Textos::Anuncio) + u'6',
                           QString::fromStdString(Textos::Ayuda())};
        for (const char* texto :
             {Textos::Enhorabuena, Textos::OtraVez, Textos::CasillaContraria, Textos::CasillaVacia,
              Textos::NotaPasoAtras, Textos::SinJugadaAnterior, Textos::Despedida,
              Textos::ExcepcionDesconocida, Textos::PreguntaSalir})
            textos << Textos::Traducido(texto);
        const QRect pantalla = form->screen()->availableGeometry();
        TEntornoReal real;
        for (const QString& texto : textos) {
            QString problema = QStringLiteral("never opened");
            AlAbrirseCaja([&](QMessageBox* caja) {
                const auto* etiqueta = caja->findChild<QLabel*>("qt_msgbox_label");
                int ancho = 0;
                for (const QString& linea : texto.split(u'\n'))
                    ancho = std::max(ancho, etiqueta->fontMetrics().horizontalAdvance(linea));
                problema.clear();
                if (etiqueta->wordWrap() || ancho > etiqueta->contentsRect().width())
                    problema = QStringLiteral("a line %1 px wide in %2 px")
                                   .arg(ancho)
                                   .arg(etiqueta->contentsRect().width());
                else if (!pantalla.contains(caja->geometry()))
                    problema = QStringLiteral("the box leaves the screen");
                caja->buttons().constLast()->click();
            });
            if (texto == Textos::Traducido(Textos::PreguntaSalir))
                (void)real.Confirmar(form.get(), texto);
            else
                real.Mensaje(form.get(), texto);
            QVERIFY2(problema.isEmpty(), qPrintable(texto + u'\n' + problema));
        }
    }

    // Qt's own texts in the language spoken, Spanish included: a box's OK button.
    void textosDeQt_data() {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("aceptar");
        QTest::newRow("Spanish") << "es"
                                 << "Aceptar";
        QTest::newRow("Catalan") << "ca"
                                 << "D'acord";
    }
    void textosDeQt() {
        QFETCH(QString, idioma);
        QFETCH(QString, aceptar);
        QVERIFY(AbrirEn(idioma));
        QString boton;
        AlAbrirseCaja([&](QMessageBox* caja) {
            boton = caja->button(QMessageBox::Ok)->text();
            caja->accept();
        });
        TEntornoReal().Mensaje(form.get(), Textos::Traducido(Textos::Despedida));
        QCOMPARE(boton, aceptar);
    }

    // The real boxes: the help titled with the game's name, its longest
    // line no wider than the longest of the help as written, so that the box
    // breaks no line the design's box keeps whole; the leave question in the
    // platform's words.
    void cajasReales() {
        CerrarVentana();
        TFormTolvara real;
        real.show();
        QVERIFY(QTest::qWaitForWindowExposed(&real));
        QString titulo;
        QString texto;
        QFont fuente;
        AlAbrirseCaja([&](QMessageBox* caja) {
            titulo = caja->windowTitle();
            texto = caja->text();
            fuente = caja->findChild<QLabel*>("qt_msgbox_label")->font();
            caja->accept();
        });
        real.Ayuda1Click();
        QCOMPARE(titulo, QString("Tolvara"));
        QCOMPARE(texto, Ayuda);
        const auto masAncha = [medidas = QFontMetrics(fuente)](const QString& lineas) {
            int ancho = 0;
            for (const QString& linea : lineas.split(u'\n'))
                ancho = std::max(ancho, medidas.horizontalAdvance(linea));
            return ancho;
        };
        traduccion_.reset();
        QVERIFY2(masAncha(Ayuda) <= masAncha(QString::fromStdString(Textos::Ayuda())),
                 qPrintable(QString::number(masAncha(Ayuda))));
        traduccion_ = std::make_unique<TTraduccion>(Ingles);
        traduccion_->Instalar();

        QStringList botones;
        AlAbrirseCaja([&](QMessageBox* caja) {
            titulo = caja->windowTitle();
            texto = caja->text();
            for (QAbstractButton* boton : caja->buttons())
                botones << boton->text();
            caja->buttons().value(1)->click();
        });
        real.close();
        QCOMPARE(titulo, QString("Confirm"));
        QCOMPARE(texto, QString("Do you really want to leave?"));
        QCOMPARE(botones, (QStringList{"&Yes", "&No"}));
        QVERIFY(real.isVisible());
        real.hide();
    }

    // The real program: its command line in the language of the locale,
    // Spanish as written for "C" even when LANGUAGE asks for English.
    void programa_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("error");
        const QStringList ingles{"LANG=en_US.UTF-8"};
        QTest::newRow("--help, English")
            << ingles << QStringList{"--help"}
            << "Usage: Vendrilo [options]\n\nVendrilo, a sowing and capturing game on a two-row "
               "board against the computer.\nWithout options it opens the game window.\n\n"
               "Options:\n  -h, --help      Show this help and exit.\n"
               "  -v, --version   Show the version and exit.\n\nQt's common options, such as "
               "-style or -platform, are accepted too.\n"
            << "";
        QTest::newRow("--help, Spanish") << QStringList{"LANG=es_ES.UTF-8"} << QStringList{"--help"}
                                         << "Uso: Vendrilo [opciones]\n\n"
                                         << "";
        QTest::newRow("--help, C with LANGUAGE=en")
            << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=en"} << QStringList{"--help"}
            << "Uso: Vendrilo [opciones]\n\n"
            << "";
        QTest::newRow("--help, LC_MESSAGES=C over an English LANG")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=C"} << QStringList{"--help"}
            << "Uso: Vendrilo [opciones]\n\n"
            << "";
        QTest::newRow("--help, Spanish preferred to English")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=es:en"} << QStringList{"--help"}
            << "Uso: Vendrilo [opciones]\n\n"
            << "";
        QTest::newRow("--help, English after German")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de:en"} << QStringList{"--help"}
            << "Usage: Vendrilo [options]\n\n"
            << "";
        QTest::newRow("an unknown option, English")
            << ingles << QStringList{"--nada"} << ""
            << "Vendrilo: unknown option '--nada'\nTry 'Vendrilo --help' to see the options.\n";
        QTest::newRow("an unexpected argument, English")
            << QStringList{"LC_ALL=en_GB.UTF-8"} << QStringList{"nada"} << ""
            << "Vendrilo: unexpected argument 'nada'\nTry 'Vendrilo --help' to see the options.\n";
        QTest::newRow("no display, English")
            << ingles << QStringList{} << ""
            << "vendrilo: there is no graphical display to open the window on (DISPLAY and "
               "WAYLAND_DISPLAY are not set).\nRun it from a graphical session (X11 or Wayland), "
               "or name the display, for example 'DISPLAY=:0 vendrilo'.\n";
    }
    void programa() {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, argumentos);
        QFETCH(QString, salida);
        QFETCH(QString, error);
        QTemporaryDir ejecucion;
        QVERIFY(ejecucion.isValid());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG",
                                     "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            ambiente.remove(QString::fromLatin1(variable));
        ambiente.insert("XDG_RUNTIME_DIR", ejecucion.path());
        for (const QString& variable : variables)
            ambiente.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess programa;
        programa.setProcessEnvironment(ambiente);
        programa.start(QStringLiteral(TOLVARA_PROGRAMA), argumentos);
        QVERIFY(programa.waitForFinished(60000));
        const QString fuera = QString::fromUtf8(programa.readAllStandardOutput());
        const QString errores = QString::fromUtf8(programa.readAllStandardError());
        QVERIFY2(salida.isEmpty() ? fuera.isEmpty() : fuera.startsWith(salida), qPrintable(fuera));
        QCOMPARE(errores, error);
    }
};

int main(int argc, char* argv[]) {
    // One screen of 1024 x 768 pixels: a box there breaks lines wider than 500
    // pixels, as on any larger screen.
    QTemporaryDir configuracion;
    QFile pantalla(configuracion.filePath(QStringLiteral("pantalla.json")));
    if (!pantalla.open(QIODevice::WriteOnly) ||
        pantalla.write(R"({"screens":[{"name":"pantalla","x":0,"y":0,"width":1024,"height":768,)"
                       R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})") <= 0)
        return 2;
    pantalla.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + pantalla.fileName()).toLocal8Bit());
    QApplication aplicacion(argc, argv);
    TPruebaIdiomaTolvara prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}
#include "tst_idioma_tolvara.moc"
