// The game in the player's language: the language chosen from the locale
// settings, by the rule and by the real program; the English texts of every
// window and box as a player and a screen reader meet them in one whole
// two-player game; in every language, every text of that game measured
// against its control and every picture's name translated; the real
// program's command line and missing display in the locale it is started
// under.

#include "Controles.h"
#include "Disenos.h"
#include "Escenario.h"
#include "EtiquetaAjustada.h"
#include "Idioma.h"
#include "LocalesPrueba.h"
#include "Module1.h"
#include "NombresDibujos.h"
#include "ServiciosReales.h"
#include "Tablero.h"

#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Answers with a marker text when Qt has no accessible interface for the object, so a missing one
// shows up as a readable mismatch in the comparisons instead of a null pointer being followed. Qt
// owns the interface; it is not deleted here.
QString textoAccesible(QObject* objeto, QAccessible::Text que = QAccessible::Name) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objeto);
    return i ? i->text(que) : QStringLiteral("<no interface>");
}

// Every button and label of a window whose English text does not show whole
// in its control, with the font the control really uses; hidden ones too
// (the other panel of the players window), at their designed places.
QStringList cortados(QWidget* ventana) {
    // Each entry describes one misfit with its numbers or texts, so the failure message in
    // nadaCortado is enough to find the control. An empty list means everything fits.
    QStringList malos;
    for (QPushButton* boton : ventana->findChildren<QPushButton*>()) {
        // The size hint comes from the button's style, font and current text. One pixel more than
        // the real width or height already counts as cut.
        const QSize cabe = boton->sizeHint();
        if (cabe.width() > boton->width() || cabe.height() > boton->height())
            malos << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                         .arg(boton->objectName(), boton->text())
                         .arg(cabe.width())
                         .arg(cabe.height())
                         .arg(boton->width())
                         .arg(boton->height());
    }
    for (EtiquetaAjustada* etiqueta : ventana->findChildren<EtiquetaAjustada*>()) {
        if (etiqueta->text().isEmpty())
            continue;
        // The label's full text and the text it really paints are compared; any difference means
        // the label had to shorten it.
        if (etiqueta->TextoMostrado() != etiqueta->text())
            malos << QStringLiteral("%1 \"%2\" shows \"%3\"")
                         .arg(etiqueta->objectName(), etiqueta->text(), etiqueta->TextoMostrado());
    }
    return malos;
}

// What one whole two-player game showed, by "window/control", and the texts
// it found cut.
struct Recorrido {
    QHash<QString, QString> vistos;
    QStringList cortados;
};

// Plays one whole two-player game (Ana and Bob, four pairs) through every
// window, in the language whose catalogues are installed.
Recorrido recorrer() {
    Recorrido r;
    // Four pictures for four pairs: the deal uses each, so every card's name is known.
    Escenario e(4);
    QFile::copy(QStringLiteral(DUPLIKO_DIBUJOS "/nombres.txt"),
                e.programa.filePath(QStringLiteral("graficos/nombres.txt")));
    const auto ver = [&r](QWidget* ventana, const QString& clave, const QString& valor) {
        r.vistos.insert(ventana->objectName() + u'/' + clave, valor);
    };
    const auto verTextos = [&](QWidget* ventana) {
        ver(ventana, QStringLiteral("title"), ventana->windowTitle());
        ver(ventana, QStringLiteral("screen reader"), textoAccesible(ventana));
        for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
            ver(ventana, b->objectName(), b->text());
        for (QLabel* l : ventana->findChildren<QLabel*>())
            ver(ventana, l->objectName(), l->text());
        for (QWidget* w : ventana->findChildren<QWidget*>())
            if (!w->accessibleName().isEmpty())
                ver(ventana, w->objectName() + QStringLiteral(" reads"), textoAccesible(w));
        r.cortados << cortados(ventana);
    };

    Ventana* form5 = e.ventanas.Show(IdVentana::Form5);
    form5->setObjectName(QStringLiteral("Form5"));
    verTextos(form5);
    if (!pulsar(form5, QStringLiteral("Command1")))
        return r;
    Ventana* form3 = e.Abierta(IdVentana::Form3);
    form3->setObjectName(QStringLiteral("Form3"));
    verTextos(form3);
    if (!pulsar(form3, QStringLiteral("Command1_1")))
        return r;
    verTextos(form3);
    QTest::keyClicks(hijo<QLineEdit>(form3, QStringLiteral("Text1_1")), QStringLiteral("Ana"));
    QTest::keyClicks(hijo<QLineEdit>(form3, QStringLiteral("Text2")), QStringLiteral("Bob"));
    if (!pulsar(form3, QStringLiteral("Command2")))
        return r;
    Ventana* form1 = e.Abierta(IdVentana::Form1);
    form1->setObjectName(QStringLiteral("Form1"));
    verTextos(form1);
    if (!pulsar(form1, QStringLiteral("Command1_0")))
        return r;

    Form2* tablero = e.tablero();
    if (!tablero)
        return r;
    tablero->setObjectName(QStringLiteral("Form2"));
    verTextos(tablero);
    // Ana finds the first pair: the card reads its picture's name.
    const int a = carta(tablero, 0, 0);
    const int numero = QFileInfo(panel(tablero, a)->Ruta()).baseName().toInt();
    encontrar(tablero, 0);
    ver(tablero, QStringLiteral("face-up card reads"),
        textoAccesible(marco(tablero, a)).replace(QString::number(a + 1), QStringLiteral("N")) +
            QStringLiteral(" (picture %1)").arg(numero));
    ver(tablero, QStringLiteral("matched card says"),
        textoAccesible(marco(tablero, a), QAccessible::Description));
    // Then misses: the turn passes to Bob.
    voltear(tablero, carta(tablero, 1, 0));
    voltear(tablero, carta(tablero, 2, 0));
    tablero->setObjectName(QStringLiteral("Form2 after a miss"));
    verTextos(tablero);

    alAbrirseElFinal(e, [&](Ventana* form4) {
        form4->setObjectName(QStringLiteral("Form4"));
        verTextos(form4);
        pulsar(form4, QStringLiteral("Command2"));
    });
    for (int pareja = 1; pareja < 4; ++pareja)
        encontrar(tablero, pareja);
    return r;
}

// Spanish and the languages of the catalogues in the sources, one row each.
void filasDeIdiomas() {
    QTest::addColumn<QString>("idioma");
    QTest::newRow("es") << QStringLiteral("es");
    for (const QString& idioma : QStringLiteral(DUPLIKO_IDIOMAS).split(u',', Qt::SkipEmptyParts))
        QTest::newRow(qPrintable(idioma)) << idioma;
}

} // namespace

class TPruebaIdioma : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void idiomaPreferido_data();
    void idiomaPreferido();
    void catalogos_data();
    void catalogos();
    void textosDeQt();
    void textosEnIngles_data();
    void textosEnIngles();
    void nadaCortado_data();
    void nadaCortado();
    void lineasFinales_data();
    void lineasFinales();
    void turnoSinNombre_data();
    void turnoSinNombre();
    void nombresDeLosDibujos();
    void faltanDibujos();
    void programaEnSuIdioma_data();
    void programaEnSuIdioma();
    void programaSigueLaTabla_data();
    void programaSigueLaTabla();

private:
    // What one whole two-player game in English showed, by "window/control".
    QHash<QString, QString> vistos_;
    std::unique_ptr<Idioma> idioma_;
};

void TPruebaIdioma::initTestCase() {
    idioma_ = std::make_unique<Idioma>(QStringLiteral("en"));
    QVERIFY(idioma_->Catalogo() != nullptr);
    idioma_->Instalar();
    vistos_ = recorrer().vistos;
    QVERIFY2(vistos_.contains(QStringLiteral("Form4/title")), "the end window never opened");
}

void TPruebaIdioma::idiomaPreferido_data() {
    FilasDeLocales();
}

void TPruebaIdioma::idiomaPreferido() {
    QFETCH(QStringList, variables);
    QFETCH(QString, idioma);
    QCOMPARE(IdiomaPreferido(EntornoDeLocale(variables), IdiomasDeLosJuegos), idioma);
}

void TPruebaIdioma::catalogos_data() {
    filasDeIdiomas();
}

// Every catalogue of the sources is built into the program, and Qt's own
// catalogue comes with each language, Spanish included.
void TPruebaIdioma::catalogos() {
    QFETCH(QString, idioma);
    QCOMPARE(IdiomasConCatalogo().contains(idioma), idioma != u"es");
    const Idioma cargado(idioma);
    QCOMPARE(cargado.Nombre(), idioma);
    QCOMPARE(cargado.Catalogo() != nullptr, idioma != u"es");
    // Qt's English catalogue holds nothing: Qt's texts are English already.
    if (idioma != u"en")
        QVERIFY(cargado.CatalogoDeQt() != nullptr);
}

// A name box's own menu is Qt's: in Spanish when the game speaks Spanish.
void TPruebaIdioma::textosDeQt() {
    idioma_ = std::make_unique<Idioma>(QStringLiteral("es"));
    idioma_->Instalar();
    QLineEdit nombre;
    const std::unique_ptr<QMenu> menu(nombre.createStandardContextMenu());
    QStringList textos;
    for (const QAction* accion : menu->actions())
        textos << accion->text().section(u'\t', 0, 0);
    idioma_ = std::make_unique<Idioma>(QStringLiteral("en"));
    idioma_->Instalar();
    QVERIFY2(textos.contains(QStringLiteral("&Deshacer")), qPrintable(textos.join(u' ')));
    QVERIFY2(textos.contains(QStringLiteral("&Pegar")), qPrintable(textos.join(u' ')));
}

void TPruebaIdioma::textosEnIngles_data() {
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("ingles");
    const auto fila = [](const char* clave, const QString& ingles) {
        QTest::newRow(clave) << QString::fromUtf8(clave) << ingles;
    };
    fila("Form5/title", QStringLiteral("Dupliko 1.0 - @QUOR"));
    fila("Form5/Label1_titulo", QStringLiteral("Dupliko 1.0"));
    fila("Form5/Label1_fecha", QStringLiteral("QUOR - APRIL 2001"));
    fila("Form5/Command1", QStringLiteral("CONTINUE"));
    fila("Form5/WebBrowser1 reads", QStringLiteral("Title picture"));
    fila("Form3/title", QStringLiteral("Your details"));
    fila("Form3/screen reader", QStringLiteral("Your details"));
    fila("Form3/Command1_0", QStringLiteral("1 player"));
    fila("Form3/Command1_1", QStringLiteral("2 players"));
    fila("Form3/Label1_0", QStringLiteral("Name"));
    fila("Form3/Label1_1", QStringLiteral("Name 1"));
    fila("Form3/Label2", QStringLiteral("Name 2"));
    fila("Form3/Text2 reads", QStringLiteral("Name 2"));
    fila("Form3/Frame1_0 reads", QStringLiteral("One player"));
    fila("Form3/Frame1_1 reads", QStringLiteral("Two players"));
    fila("Form3/Command2", QStringLiteral("OK"));
    fila("Form1/title", QStringLiteral("Choose the number of pairs"));
    fila("Form1/Command1_0", QStringLiteral("4 PAIRS"));
    fila("Form1/Command1_3", QStringLiteral("12 PAIRS"));
    fila("Form2/title", QStringLiteral("Dupliko 1.0 - @QUOR"));
    fila("Form2/Label1_0", QStringLiteral("Your turn, Ana"));
    fila("Form2/Label1_1", QStringLiteral("Bob"));
    fila("Form2 after a miss/Label1_0", QStringLiteral("Ana"));
    fila("Form2 after a miss/Label1_1", QStringLiteral("Your turn, Bob"));
    fila("Form2/Frame1_0 reads", QStringLiteral("Card 1: face down"));
    fila("Form2/Text1_0 reads", QStringLiteral("Ana's points"));
    fila("Form2/Text1_1 reads", QStringLiteral("Bob's points"));
    fila("Form2/matched card says", QStringLiteral("Pair found"));
    fila("Form4/title", QStringLiteral("Game over"));
    fila("Form4/screen reader", QStringLiteral("Game over"));
    fila("Form4/Command1", QStringLiteral("KEEP PLAYING"));
    fila("Form4/Command2", QStringLiteral("END GAME"));
    fila("Form4/Label1", QStringLiteral("Ana has 1 point"));
    fila("Form4/Label2", QStringLiteral("Bob has 3 points"));
}

void TPruebaIdioma::textosEnIngles() {
    QFETCH(QString, clave);
    QFETCH(QString, ingles);
    QVERIFY2(vistos_.contains(clave), qPrintable(clave + QStringLiteral(" never seen")));
    QCOMPARE(vistos_.value(clave), ingles);
}

void TPruebaIdioma::nadaCortado_data() {
    filasDeIdiomas();
}

// Every text of a whole game and of its box, in every language, shows whole
// in its control.
void TPruebaIdioma::nadaCortado() {
    QFETCH(QString, idioma);
    idioma_ = std::make_unique<Idioma>(idioma);
    idioma_->Instalar();
    const Recorrido r = recorrer();
    // The one-player line, the longest end line, in the end window's first
    // label, with the most attempts that still have two digits.
    Module1 m;
    m.OpcionParejas = 3;
    m.Nombre1 = QStringLiteral("Ana");
    m.Fallos = 87;
    QWidget ventana;
    EtiquetaAjustada* linea =
        NuevaEtiqueta(&ventana, QStringLiteral("Label1"), TextosFinJuego(m, 12, 0).linea1, 24, true,
                      Diseno::Form4::Label1);
    const QString mostrado = linea->TextoMostrado();
    // The game's one box, opened for real: its text on one unbroken line.
    const QString aviso = QCoreApplication::translate("Form2", "NO ENCUENTRO LOS DIBUJOS");
    QString caja = QStringLiteral("never opened");
    QTimer sondeo;
    connect(&sondeo, &QTimer::timeout, [&] {
        auto* abierta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!abierta)
            return;
        const auto* etiqueta = abierta->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int ancho = etiqueta->fontMetrics().horizontalAdvance(aviso);
        caja = etiqueta->wordWrap() || ancho > etiqueta->contentsRect().width()
                   ? QStringLiteral("%1 px of text in %2 px")
                         .arg(ancho)
                         .arg(etiqueta->contentsRect().width())
                   : QString();
        abierta->accept();
    });
    sondeo.start(20);
    AvisosReales().Mostrar(TituloPrograma(), aviso);
    sondeo.stop();
    idioma_ = std::make_unique<Idioma>(QStringLiteral("en"));
    idioma_->Instalar();
    QVERIFY2(r.vistos.contains(QStringLiteral("Form4/title")), "the end window never opened");
    QVERIFY2(r.cortados.isEmpty(), qPrintable(r.cortados.join(u'\n')));
    QCOMPARE(mostrado, linea->text());
    QVERIFY2(caja.isEmpty(), qPrintable(aviso + u'\n' + caja));
}

// The end lines in English, a player without a name included.
void TPruebaIdioma::lineasFinales_data() {
    QTest::addColumn<QString>("nombre1");
    QTest::addColumn<QString>("nombre2");
    QTest::addColumn<int>("fallos");
    QTest::addColumn<int>("puntos1");
    QTest::addColumn<QString>("linea1");
    QTest::addColumn<QString>("linea2");
    QTest::newRow("one player, 12 pairs and 3 misses")
        << "Ana" << QString() << 3 << 12 << "Ana, you finished the BRINDOL in 15 tries"
        << QString();
    QTest::newRow("two players, one point and none") << "Ana"
                                                     << "Bob" << 0 << 1 << "Ana has 1 point"
                                                     << "Bob has 0 points";
    QTest::newRow("two players, the first without a name")
        << QString() << "Bob" << 0 << 1 << "Player 1 has 1 point"
        << "Bob has 0 points";
}

void TPruebaIdioma::lineasFinales() {
    QFETCH(QString, nombre1);
    QFETCH(QString, nombre2);
    QFETCH(int, fallos);
    QFETCH(int, puntos1);
    QFETCH(QString, linea1);
    QFETCH(QString, linea2);
    Module1 m;
    m.OpcionParejas = 3;
    m.Nombre1 = nombre1;
    m.Nombre2 = nombre2;
    m.Fallos = static_cast<std::int16_t>(fallos);
    const LineasFinales lineas = TextosFinJuego(m, puntos1, 0);
    QCOMPARE(lineas.linea1, linea1);
    QCOMPARE(lineas.linea2, linea2);
    QCOMPARE(lineas.inicioNombre1, 0);
}

void TPruebaIdioma::turnoSinNombre_data() {
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("etiqueta");
    QTest::newRow("Spanish, as designed") << "es"
                                          << "juegas ";
    QTest::newRow("English") << "en"
                             << "Your turn";
}

// The first of two players typed no name: the turn label still reads well.
void TPruebaIdioma::turnoSinNombre() {
    QFETCH(QString, idioma);
    QFETCH(QString, etiqueta);
    idioma_ = std::make_unique<Idioma>(idioma);
    idioma_->Instalar();
    Module1 m;
    m.Nombre2 = QStringLiteral("Bob");
    Tablero tablero(m);
    tablero.Reiniciar();
    tablero.PrepararJugadores();
    const QString leida = tablero.EtiquetaDe(0).texto;
    idioma_ = std::make_unique<Idioma>(QStringLiteral("en"));
    idioma_->Instalar();
    QCOMPARE(leida, etiqueta);
}

void TPruebaIdioma::nombresDeLosDibujos() {
    // The face-up card of the whole game read its picture's English name.
    const QString leida = vistos_.value(QStringLiteral("Form2/face-up card reads"));
    const QHash<QString, QString> esperadas{{QStringLiteral("1"), QStringLiteral("dog")},
                                            {QStringLiteral("2"), QStringLiteral("cat")},
                                            {QStringLiteral("3"), QStringLiteral("pig")},
                                            {QStringLiteral("4"), QStringLiteral("frog")}};
    const QString numero = leida.section(QStringLiteral("(picture "), 1).chopped(1);
    QCOMPARE(leida, QStringLiteral("Card N: %1 (picture %2)").arg(esperadas.value(numero), numero));

    // Every delivered name has its translation in every catalogue, accents and spaces alike.
    const NombresDibujos entregados =
        CargarNombresDibujos(QStringLiteral(DUPLIKO_DIBUJOS "/nombres.txt"));
    QCOMPARE(entregados.size(), 49);
    QCOMPARE(entregados.value(5), QStringLiteral("lion"));
    QCOMPARE(entregados.value(49), QStringLiteral("sunglasses"));
    QFile archivo(QStringLiteral(DUPLIKO_DIBUJOS "/nombres.txt"));
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = archivo.readAll().split('\n');
    QStringList sinTraducir;
    for (const QString& nombreIdioma : IdiomasConCatalogo()) {
        const Idioma idioma(nombreIdioma);
        for (const QByteArray& linea : lineas) {
            const QByteArray nombre = linea.mid(linea.indexOf('\t') + 1).trimmed();
            if (!nombre.isEmpty() &&
                idioma.Catalogo()->translate("NombresDibujos", nombre).isEmpty())
                sinTraducir << nombreIdioma + u':' + QString::fromUtf8(nombre);
        }
    }
    QVERIFY2(sinTraducir.isEmpty(), qPrintable(sinTraducir.join(QStringLiteral(", "))));
}

void TPruebaIdioma::faltanDibujos() {
    Escenario e(3);
    QVERIFY(llegarAlTablero(e, {QStringLiteral("Ana")}, 0) == false);
    QCOMPARE(e.avisos.mostrados.size(), 1);
    QCOMPARE(e.avisos.mostrados.first().first, QStringLiteral("BRINDOL"));
    QCOMPARE(e.avisos.mostrados.first().second, QStringLiteral("I CAN'T FIND THE PICTURES"));
}

void TPruebaIdioma::programaEnSuIdioma_data() {
    QTest::addColumn<QStringList>("entorno");
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("salida");
    const QStringList ingles{QStringLiteral("LC_ALL=en_US.UTF-8")};
    const QStringList espanol{QStringLiteral("LC_ALL=es_ES.UTF-8")};
    QTest::newRow("--help, English") << ingles << QStringList{"--help"}
                                     << "Usage: Dupliko [options]\n\nDupliko, a picture pairs";
    QTest::newRow("--help, Spanish")
        << espanol << QStringList{"--help"} << "Uso: Dupliko [opciones]\n\nDupliko, juego de";
    QTest::newRow("--help, C with LANGUAGE=en stays Spanish")
        << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=en"} << QStringList{"--help"}
        << "Uso: Dupliko [opciones]";
    QTest::newRow("unknown option, English")
        << ingles << QStringList{"--nada"}
        << "Dupliko: unknown option '--nada'\nTry 'Dupliko --help' to see the options.\n";
    QTest::newRow("unknown option, Spanish")
        << espanol << QStringList{"--nada"}
        << "Dupliko: opción desconocida «--nada»\nPrueba «Dupliko --help» para ver las opciones.\n";
    QTest::newRow("no display, English")
        << ingles << QStringList{}
        << "dupliko: there is no graphical display to open the window on (DISPLAY and "
           "WAYLAND_DISPLAY are not set).\n";
}

void TPruebaIdioma::programaEnSuIdioma() {
    QFETCH(QStringList, entorno);
    QFETCH(QStringList, argumentos);
    QFETCH(QString, salida);
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* quitada : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY",
                                "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        variables.remove(QString::fromLatin1(quitada));
    for (const QString& v : entorno)
        variables.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    QProcess programa;
    programa.setProcessEnvironment(variables);
    programa.start(QStringLiteral(DUPLIKO_PROGRAMA), argumentos);
    QVERIFY(programa.waitForFinished(60000));
    const QString dicho =
        QString::fromUtf8(programa.readAllStandardOutput() + programa.readAllStandardError());
    QVERIFY2(dicho.startsWith(salida), qPrintable(dicho));
}

void TPruebaIdioma::programaSigueLaTabla_data() {
    FilasDeLocales();
}

// The real program follows the rule: its help is in the language the table
// gives, as that language's catalogue has it.
void TPruebaIdioma::programaSigueLaTabla() {
    QFETCH(QStringList, variables);
    QFETCH(QString, idioma);
    const char* fuente = "Muestra la versión y termina.";
    QString esperado = QString::fromUtf8(fuente);
    if (idioma != u"es") {
        QTranslator catalogo;
        if (!catalogo.load(QStringLiteral("dupliko_") + idioma, QStringLiteral(":/i18n")))
            QSKIP(qPrintable(QStringLiteral("no catalogue of %1 in this build").arg(idioma)));
        esperado = catalogo.translate("LineaDeOrdenes", fuente);
        QVERIFY(!esperado.isEmpty());
    }
    QProcessEnvironment variablesDelPrograma = EntornoDeLocale(variables);
    variablesDelPrograma.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    QProcess programa;
    programa.setProcessEnvironment(variablesDelPrograma);
    programa.start(QStringLiteral(DUPLIKO_PROGRAMA), {QStringLiteral("--help")});
    QVERIFY(programa.waitForFinished(60000));
    const QString ayuda = QString::fromUtf8(programa.readAllStandardOutput());
    QVERIFY2(ayuda.contains(esperado), qPrintable(ayuda));
}

QTEST_MAIN(TPruebaIdioma)
#include "tst_idioma.moc"
