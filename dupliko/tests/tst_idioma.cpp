// The game in English: which locales get the English catalogue, the main
// texts of every window and box as a player and a screen reader meet them in
// one whole two-player game, every English text measured against its
// control, the pictures' names, and the real program's command line and
// missing display in the locale it is started under.

#include "Controles.h"
#include "Disenos.h"
#include "Escenario.h"
#include "EtiquetaAjustada.h"
#include "Idioma.h"
#include "Module1.h"
#include "NombresDibujos.h"

#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

QString textoAccesible(QObject* objeto, QAccessible::Text que = QAccessible::Name) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objeto);
    return i ? i->text(que) : QStringLiteral("<no interface>");
}

// Every button and label of a window whose English text does not show whole
// in its control, with the font the control really uses; hidden ones too
// (the other panel of the players window), at their designed places.
QStringList cortados(QWidget* ventana) {
    QStringList malos;
    for (QPushButton* boton : ventana->findChildren<QPushButton*>()) {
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
        if (etiqueta->TextoMostrado() != etiqueta->text())
            malos << QStringLiteral("%1 \"%2\" shows \"%3\"")
                         .arg(etiqueta->objectName(), etiqueta->text(), etiqueta->TextoMostrado());
    }
    return malos;
}

} // namespace

class TPruebaIdioma : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void idiomaDelLocale_data();
    void idiomaDelLocale();
    void textosEnIngles_data();
    void textosEnIngles();
    void nadaCortado();
    void lineasFinales_data();
    void lineasFinales();
    void nombresDeLosDibujos();
    void faltanDibujos();
    void programaEnSuIdioma_data();
    void programaEnSuIdioma();

private:
    // What one whole two-player game in English showed, by "window/control".
    QHash<QString, QString> vistos_;
    QStringList cortados_;
    std::unique_ptr<Idioma> ingles_;
};

void TPruebaIdioma::initTestCase() {
    ingles_ = std::make_unique<Idioma>(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(ingles_->Catalogo() != nullptr);
    ingles_->Instalar();

    // Four pictures for four pairs: the deal uses each, so every card's name is known.
    Escenario e(4);
    QFile::copy(QStringLiteral(DUPLIKO_DIBUJOS "/nombres.txt"),
                e.programa.filePath(QStringLiteral("graficos/nombres.txt")));
    const auto ver = [this](QWidget* ventana, const QString& clave, const QString& valor) {
        vistos_.insert(ventana->objectName() + u'/' + clave, valor);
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
        cortados_ << cortados(ventana);
    };

    Ventana* form5 = e.ventanas.Show(IdVentana::Form5);
    form5->setObjectName(QStringLiteral("Form5"));
    verTextos(form5);
    QVERIFY(pulsar(form5, QStringLiteral("Command1")));
    Ventana* form3 = e.Abierta(IdVentana::Form3);
    form3->setObjectName(QStringLiteral("Form3"));
    verTextos(form3);
    QVERIFY(pulsar(form3, QStringLiteral("Command1_1")));
    verTextos(form3);
    QTest::keyClicks(hijo<QLineEdit>(form3, QStringLiteral("Text1_1")), QStringLiteral("Ana"));
    QTest::keyClicks(hijo<QLineEdit>(form3, QStringLiteral("Text2")), QStringLiteral("Bob"));
    QVERIFY(pulsar(form3, QStringLiteral("Command2")));
    Ventana* form1 = e.Abierta(IdVentana::Form1);
    form1->setObjectName(QStringLiteral("Form1"));
    verTextos(form1);
    QVERIFY(pulsar(form1, QStringLiteral("Command1_0")));

    Form2* tablero = e.tablero();
    QVERIFY(tablero);
    tablero->setObjectName(QStringLiteral("Form2"));
    verTextos(tablero);
    // Ana finds the first pair: the card reads its picture's English name.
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
    QVERIFY2(vistos_.contains(QStringLiteral("Form4/title")), "the end window never opened");
}

void TPruebaIdioma::idiomaDelLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("ingles");
    QTest::newRow("en_US") << "en_US" << true;
    QTest::newRow("en_GB") << "en_GB" << true;
    QTest::newRow("es_ES: the design's Spanish") << "es_ES" << false;
    QTest::newRow("C") << "C" << false;
    QTest::newRow("POSIX") << "POSIX" << false;
    QTest::newRow("de_DE: no catalogue, Spanish") << "de_DE" << false;
}

void TPruebaIdioma::idiomaDelLocale() {
    QFETCH(QString, locale);
    QFETCH(bool, ingles);
    const Idioma idioma{QLocale(locale)};
    QCOMPARE(idioma.Catalogo() != nullptr, ingles);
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

void TPruebaIdioma::nadaCortado() {
    QVERIFY2(cortados_.isEmpty(), qPrintable(cortados_.join(u'\n')));
    // The one-player line, the longest end line, in the end window's first label.
    Module1 m;
    m.OpcionParejas = 3;
    m.Nombre1 = QStringLiteral("Ana");
    m.Fallos = 88;
    QWidget ventana;
    EtiquetaAjustada* linea =
        NuevaEtiqueta(&ventana, QStringLiteral("Label1"), TextosFinJuego(m, 12, 0).linea1, 24, true,
                      Diseno::Form4::Label1);
    QCOMPARE(linea->text(), QStringLiteral("Ana, you finished the brindol in 100 attempts"));
    QCOMPARE(linea->TextoMostrado(), linea->text());
}

void TPruebaIdioma::lineasFinales_data() {
    QTest::addColumn<QString>("nombre2");
    QTest::addColumn<int>("fallos");
    QTest::addColumn<int>("puntos1");
    QTest::addColumn<QString>("linea1");
    QTest::addColumn<QString>("linea2");
    QTest::newRow("one player, 12 pairs and 3 misses")
        << QString() << 3 << 12 << "Ana, you finished the brindol in 15 attempts" << QString();
    QTest::newRow("two players, one point and none") << "Bob" << 0 << 1 << "Ana has 1 point"
                                                     << "Bob has 0 points";
}

void TPruebaIdioma::lineasFinales() {
    QFETCH(QString, nombre2);
    QFETCH(int, fallos);
    QFETCH(int, puntos1);
    QFETCH(QString, linea1);
    QFETCH(QString, linea2);
    Module1 m;
    m.OpcionParejas = 3;
    m.Nombre1 = QStringLiteral("Ana");
    m.Nombre2 = nombre2;
    m.Fallos = static_cast<std::int16_t>(fallos);
    const LineasFinales lineas = TextosFinJuego(m, puntos1, 0);
    QCOMPARE(lineas.linea1, linea1);
    QCOMPARE(lineas.linea2, linea2);
    QCOMPARE(lineas.inicioNombre1, 0);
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

    // Every delivered name has its English one in the catalogue, accents and spaces alike.
    const NombresDibujos entregados =
        CargarNombresDibujos(QStringLiteral(DUPLIKO_DIBUJOS "/nombres.txt"));
    QCOMPARE(entregados.size(), 49);
    QCOMPARE(entregados.value(5), QStringLiteral("lion"));
    QCOMPARE(entregados.value(49), QStringLiteral("sunglasses"));
    QFile archivo(QStringLiteral(DUPLIKO_DIBUJOS "/nombres.txt"));
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    QStringList sinTraducir;
    for (const QByteArray& linea : archivo.readAll().split('\n')) {
        const QByteArray nombre = linea.mid(linea.indexOf('\t') + 1).trimmed();
        if (!nombre.isEmpty() && ingles_->Catalogo()->translate("NombresDibujos", nombre).isEmpty())
            sinTraducir << QString::fromUtf8(nombre);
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

QTEST_MAIN(TPruebaIdioma)
#include "tst_idioma.moc"
