// Centring, the card layout, the pair-count table, the end-of-game texts and
// the acceptance of names.

#include "Centrado.h"
#include "Disposicion.h"
#include "Module1.h"
#include "NombresDibujos.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <sys/stat.h>

#include <QTest>

// Checks the program's rules as plain functions, with no window and no application object:
// positions and sizes in twips, scores, closing texts, names and keyboard focus. Most tests are a
// pair of slots: the _data slot fills a table and Qt Test runs its partner once per row, which
// fetches the columns by name, so names and types must agree in both. The tests share no fields
// and can run alone or in any order. The metatype declarations let a table hold the program's own
// types and must precede the first column that uses them.
Q_DECLARE_METATYPE(RectTwips)

class TPruebaLogica : public QObject {
    Q_OBJECT
private slots:
    void centrarRedondeaHaciaAbajo_data();
    void centrarRedondeaHaciaAbajo();
    void cartasSeColocanComoLaTabla_data();
    void cartasSeColocanComoLaTabla();
    void cadaOpcionUsaSusCartas_data();
    void cadaOpcionUsaSusCartas();
    void panelQuedaDentroDelMarco();
    void cartasCabenEnElCliente_data();
    void cartasCabenEnElCliente();
    void altoClienteTablero_data();
    void altoClienteTablero();
    void etiquetaDelSegundoJugador_data();
    void etiquetaDelSegundoJugador();
    void sumaSeDetieneEnLosExtremos();
    void textosFinalesConSuEspaciado_data();
    void textosFinalesConSuEspaciado();
    void aceptarNombres_data();
    void aceptarNombres();
    void focoEntreCartas_data();
    void focoEntreCartas();
    void nombresDeDibujos();
};

void TPruebaLogica::centrarRedondeaHaciaAbajo_data() {
    QTest::addColumn<double>("pantallaW");
    QTest::addColumn<double>("pantallaH");
    QTest::addColumn<double>("ventanaW");
    QTest::addColumn<double>("ventanaH");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("pair-count window on 12000 x 9000")
        << 12000.0 << 9000.0 << 4665.0 << 3990.0 << 3667 << 2505;
    QTest::newRow("15 twips too wide goes to -8")
        << 1000.0 << 1000.0 << 1015.0 << 1000.0 << -8 << 0;
    QTest::newRow("larger on both sides") << 4000.0 << 3000.0 << 4665.0 << 3990.0 << -333 << -495;
}

void TPruebaLogica::centrarRedondeaHaciaAbajo() {
    QFETCH(double, pantallaW);
    QFETCH(double, pantallaH);
    QFETCH(double, ventanaW);
    QFETCH(double, ventanaH);
    QFETCH(int, left);
    QFETCH(int, top);
    const PosicionTwips p = PosicionCentrada(pantallaW, pantallaH, ventanaW, ventanaH);
    QCOMPARE(p.left, left);
    QCOMPARE(p.top, top);
}

void TPruebaLogica::cartasSeColocanComoLaTabla_data() {
    QTest::addColumn<int>("opcion");
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("H");
    QTest::addColumn<int>("carta");
    QTest::addColumn<RectTwips>("marco");
    const double W = 15360;
    const double H = 11520;
    QTest::newRow("4 pairs, first") << 0 << W << H << 0 << RectTwips{300, 300, 3690, 4960};
    QTest::newRow("4 pairs, second column") << 0 << W << H << 1 << RectTwips{3990, 300, 3690, 4960};
    QTest::newRow("4 pairs, last") << 0 << W << H << 7 << RectTwips{11370, 5610, 3690, 4960};
    QTest::newRow("6 pairs, row 0") << 1 << W << H << 2 << RectTwips{7680, 300, 3690, 3390};
    QTest::newRow("6 pairs, row 1") << 1 << W << H << 4 << RectTwips{300, 3690, 3690, 3440};
    QTest::newRow("6 pairs, row 2") << 1 << W << H << 11 << RectTwips{11370, 7180, 3690, 3440};
    QTest::newRow("10 pairs, row 0") << 2 << W << H << 4 << RectTwips{11988, 300, 2922, 2430};
    QTest::newRow("10 pairs, row 1") << 2 << W << H << 6 << RectTwips{3222, 2730, 2922, 2480};
    QTest::newRow("10 pairs, row 2") << 2 << W << H << 12 << RectTwips{6144, 5260, 2922, 2480};
    QTest::newRow("10 pairs, row 3") << 2 << W << H << 18 << RectTwips{9066, 7790, 2922, 2480};
    QTest::newRow("12 pairs, row 0") << 3 << W << H << 1 << RectTwips{2710, 300, 2410, 2430};
    QTest::newRow("12 pairs, last") << 3 << W << H << 23 << RectTwips{12350, 7790, 2410, 2480};
    QTest::newRow("12 pairs, row 2") << 3 << W << H << 16 << RectTwips{9940, 5260, 2410, 2480};
    QTest::newRow("width 4972.5 rounds down")
        << 0 << 20490.0 << H << 3 << RectTwips{15216, 300, 4972, 4960};
    QTest::newRow("row 3 top from floor(11812.5)")
        << 2 << W << 15750.0 << 15 << RectTwips{300, 10962, 2922, 3537};
    QTest::newRow("two rows of odd height")
        << 0 << W << 11521.0 << 4 << RectTwips{300, 5610, 3690, 4960};
}

void TPruebaLogica::cartasSeColocanComoLaTabla() {
    QFETCH(int, opcion);
    QFETCH(double, W);
    QFETCH(double, H);
    QFETCH(int, carta);
    QFETCH(RectTwips, marco);
    const std::vector<RectTwips> marcos = MarcosDeCartas(opcion, W, H);
    const RectTwips& r = marcos.at(static_cast<std::size_t>(carta));
    QCOMPARE(r.left, marco.left);
    QCOMPARE(r.top, marco.top);
    QCOMPARE(r.width, marco.width);
    QCOMPARE(r.height, marco.height);
}

void TPruebaLogica::cadaOpcionUsaSusCartas_data() {
    QTest::addColumn<int>("opcion");
    QTest::addColumn<int>("parejas");
    QTest::addColumn<int>("columnas");
    QTest::newRow("4 PAREJAS") << 0 << 4 << 4;
    QTest::newRow("6 PAREJAS") << 1 << 6 << 4;
    QTest::newRow("10 PAREJAS") << 2 << 10 << 5;
    QTest::newRow("12 PAREJAS") << 3 << 12 << 6;
}

void TPruebaLogica::cadaOpcionUsaSusCartas() {
    QFETCH(int, opcion);
    QFETCH(int, parejas);
    QFETCH(int, columnas);
    QCOMPARE(NumParejasDeOpcion(opcion), parejas);
    const std::vector<RectTwips> marcos = MarcosDeCartas(opcion, 15360, 11520);
    QCOMPARE(static_cast<int>(marcos.size()), 2 * parejas);
    // Row by row from the top left: a new row starts after every 'columnas' cards.
    QCOMPARE(marcos.at(static_cast<std::size_t>(columnas)).left, 300.0);
    QVERIFY(marcos.at(static_cast<std::size_t>(columnas)).top > marcos.front().top);
}

void TPruebaLogica::panelQuedaDentroDelMarco() {
    const RectTwips panel = PanelDeMarco({300, 5610, 3690, 4960});
    QCOMPARE(panel, (RectTwips{1, 100, 3689, 4835}));
}

// Pixel screens and client heights: a whole screen, a title bar, weston's
// panel under XWayland, a tall desktop panel, and a client too low for
// anything.
void TPruebaLogica::cartasCabenEnElCliente_data() {
    QTest::addColumn<int>("opcion");
    QTest::addColumn<int>("pantalla");
    QTest::addColumn<int>("cliente");
    QTest::addColumn<bool>("comoLaPantalla");
    for (int opcion = 0; opcion < 4; ++opcion) {
        const auto fila = [opcion](const char* caso) -> QTestData& {
            return QTest::addRow("option %d, %s", opcion, caso) << opcion;
        };
        fila("whole screen") << 1024 << 1024 << true;
        fila("title bar only") << 1024 << 1000 << true;
        // Four rows end higher: 917 px against 937 (4 pairs) and 940 (6 pairs).
        fila("weston panel and title bar") << 1000 << 935 << (opcion >= 2);
        fila("a tall panel") << 768 << 680 << false;
        fila("the formula's own bottom") << 1000 << FondoDeCartas(opcion, 15000) << true;
        fila("one pixel less") << 1000 << FondoDeCartas(opcion, 15000) - 1 << false;
    }
}

void TPruebaLogica::cartasCabenEnElCliente() {
    QFETCH(int, opcion);
    QFETCH(int, pantalla);
    QFETCH(int, cliente);
    QFETCH(bool, comoLaPantalla);
    const double H = pantalla * TwipsPorPixel;
    const double alto = AltoDeReparto(opcion, H, cliente);
    if (comoLaPantalla) {
        QCOMPARE(alto, H);
        return;
    }
    // The largest whole height whose last row fits: one twip more is cut.
    QVERIFY(alto < H);
    QVERIFY(FondoDeCartas(opcion, alto) <= cliente);
    QVERIFY(FondoDeCartas(opcion, alto + 1) > cliente);
    QCOMPARE(alto, std::floor(alto));
    // Every card of the last row, as placed, ends within the client area.
    for (const RectTwips& marco : MarcosDeCartas(opcion, 15360, alto))
        QVERIFY(RectPixeles(marco).bottom() < cliente);
}

void TPruebaLogica::altoClienteTablero_data() {
    QTest::addColumn<int>("disponible");
    QTest::addColumn<int>("marco");
    QTest::addColumn<int>("maximizada");
    QTest::addColumn<int>("alto");
    QTest::newRow("before mapping") << 968 << 30 << 0 << 938;
    QTest::newRow("no frame, no panel") << 1024 << 0 << 0 << 1024;
    QTest::newRow("a panel the work area does not show") << 1000 << 30 << 938 << 938;
    QTest::newRow("maximised higher than the work area") << 968 << 30 << 990 << 938;
}

void TPruebaLogica::altoClienteTablero() {
    QFETCH(int, disponible);
    QFETCH(int, marco);
    QFETCH(int, maximizada);
    QFETCH(int, alto);
    QCOMPARE(AltoClienteTablero(disponible, marco, maximizada), alto);
}

void TPruebaLogica::etiquetaDelSegundoJugador_data() {
    QTest::addColumn<double>("pantallaW");
    QTest::addColumn<double>("left");
    QTest::newRow("15360 twips") << 15360.0 << 10240.0;
    QTest::newRow("rounded down after the multiplication") << 1001.0 << 667.0;
    QTest::newRow("a third that is not whole") << 1000.0 << 666.0;
}

void TPruebaLogica::etiquetaDelSegundoJugador() {
    QFETCH(double, pantallaW);
    QFETCH(double, left);
    QCOMPARE(LeftSegundoJugador(pantallaW), left);
}

void TPruebaLogica::sumaSeDetieneEnLosExtremos() {
    QCOMPARE(SumaSaturada(32767, 1), std::int16_t(32767));
    QCOMPARE(SumaSaturada(32760, 12), std::int16_t(32767));
    QCOMPARE(SumaSaturada(-32768, -1), std::int16_t(-32768));
    QCOMPARE(SumaSaturada(3, 6), std::int16_t(9));
}

void TPruebaLogica::textosFinalesConSuEspaciado_data() {
    QTest::addColumn<int>("opcion");
    QTest::addColumn<QString>("nombre1");
    QTest::addColumn<QString>("nombre2");
    QTest::addColumn<int>("fallos");
    QTest::addColumn<int>("puntos1");
    QTest::addColumn<int>("puntos2");
    QTest::addColumn<QString>("linea1");
    QTest::addColumn<QString>("linea2");
    QTest::newRow("one player, 6 pairs, 3 misses")
        << 1 << "Ana"
        << "" << 3 << 6 << 0 << "Ana has acabado el brindol con  9 intentos"
        << "";
    QTest::newRow("one player, 12 pairs, no miss")
        << 3 << "Ana"
        << "" << 0 << 12 << 0 << "Ana has acabado el brindol con  12 intentos"
        << "";
    QTest::newRow("one player, 4 pairs, 10 misses")
        << 0 << "Ana"
        << "" << 10 << 4 << 0 << "Ana has acabado el brindol con  14 intentos"
        << "";
    QTest::newRow("attempts stop at 32767")
        << 3 << "Ana"
        << "" << 32767 << 12 << 0 << "Ana has acabado el brindol con  32767 intentos"
        << "";
    QTest::newRow("two players") << 0 << "Ana"
                                 << "Luis" << 5 << 4 << 2 << "Ana tiene 4 puntos"
                                 << "Luis tiene 2 puntos";
    QTest::newRow("two players, one without points")
        << 0 << "Ana"
        << "Luis" << 0 << 4 << 0 << "Ana tiene 4 puntos"
        << "Luis tiene 0 puntos";
    QTest::newRow("two players, first name empty") << 0 << ""
                                                   << "Luis" << 0 << 1 << 3 << " tiene 1 puntos"
                                                   << "Luis tiene 3 puntos";
}

void TPruebaLogica::textosFinalesConSuEspaciado() {
    QFETCH(int, opcion);
    QFETCH(QString, nombre1);
    QFETCH(QString, nombre2);
    QFETCH(int, fallos);
    QFETCH(int, puntos1);
    QFETCH(int, puntos2);
    QFETCH(QString, linea1);
    QFETCH(QString, linea2);
    Module1 m{static_cast<std::uint8_t>(opcion), nombre1, nombre2,
              static_cast<std::int16_t>(fallos)};
    const LineasFinales lineas = TextosFinJuego(m, puntos1, puntos2);
    QCOMPARE(lineas.linea1, linea1);
    QCOMPARE(lineas.linea2, linea2);
}

void TPruebaLogica::aceptarNombres_data() {
    QTest::addColumn<QString>("uno");
    QTest::addColumn<QString>("dos1");
    QTest::addColumn<QString>("dos2");
    QTest::addColumn<bool>("aceptado");
    QTest::addColumn<QString>("nombre1");
    QTest::addColumn<QString>("nombre2");
    // The state starts as "Previo" / "Otro", so untouched values show.
    QTest::newRow("all empty") << ""
                               << ""
                               << "" << false << "Previo"
                               << "Otro";
    QTest::newRow("one player keeps Nombre2") << "Ana"
                                              << ""
                                              << "" << true << "Ana"
                                              << "Otro";
    QTest::newRow("spaces only count") << "  "
                                       << ""
                                       << "" << true << "  "
                                       << "Otro";
    QTest::newRow("two players") << ""
                                 << "Ana"
                                 << "Luis" << true << "Ana"
                                 << "Luis";
    QTest::newRow("only the first of two") << ""
                                           << "Ana"
                                           << "" << true << "Ana"
                                           << "";
    QTest::newRow("only the second of two") << ""
                                            << ""
                                            << "Luis" << true << ""
                                            << "Luis";
    QTest::newRow("one-player box wins") << "Eva"
                                         << "Ana"
                                         << "Luis" << true << "Eva"
                                         << "Otro";
}

void TPruebaLogica::aceptarNombres() {
    QFETCH(QString, uno);
    QFETCH(QString, dos1);
    QFETCH(QString, dos2);
    QFETCH(bool, aceptado);
    QFETCH(QString, nombre1);
    QFETCH(QString, nombre2);
    Module1 m{0, QStringLiteral("Previo"), QStringLiteral("Otro"), 0};
    QCOMPARE(::AceptarNombres(m, uno, dos1, dos2), aceptado);
    QCOMPARE(m.Nombre1, nombre1);
    QCOMPARE(m.Nombre2, nombre2);
}

Q_DECLARE_METATYPE(Desplazamiento)

void TPruebaLogica::focoEntreCartas_data() {
    QTest::addColumn<int>("opcion");
    QTest::addColumn<int>("desde");
    QTest::addColumn<Desplazamiento>("tecla");
    QTest::addColumn<int>("hasta");
    QTest::newRow("right runs on into the next row") << 0 << 3 << Desplazamiento::Derecha << 4;
    QTest::newRow("left runs back into the row above") << 2 << 5 << Desplazamiento::Izquierda << 4;
    QTest::newRow("left stops at the first card") << 0 << 0 << Desplazamiento::Izquierda << 0;
    QTest::newRow("right stops at the last card") << 3 << 23 << Desplazamiento::Derecha << 23;
    QTest::newRow("down keeps the column, 6 a row") << 3 << 2 << Desplazamiento::Abajo << 8;
    QTest::newRow("down stops at the bottom row") << 1 << 9 << Desplazamiento::Abajo << 9;
    QTest::newRow("up stops at the top row") << 2 << 3 << Desplazamiento::Arriba << 3;
    QTest::newRow("up, 5 a row") << 2 << 19 << Desplazamiento::Arriba << 14;
    QTest::newRow("end is the last card in play") << 1 << 0 << Desplazamiento::Ultima << 11;
    QTest::newRow("home") << 3 << 17 << Desplazamiento::Primera << 0;
}

void TPruebaLogica::focoEntreCartas() {
    QFETCH(int, opcion);
    QFETCH(int, desde);
    QFETCH(Desplazamiento, tecla);
    QFETCH(int, hasta);
    QCOMPARE(CartaVecina(opcion, desde, tecla), hasta);
}

void TPruebaLogica::nombresDeDibujos() {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("nombres.txt"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("1\tperro\r\n"           // Windows line ends
            "2\t  gato  \n"          // trimmed
            "x\tmal\n0\tcero\n3\t\n" // not a number, out of range, no name
            "1\totro perro\n"        // a number again: the first line wins
            "5 le\xc3\xb3n\n"        // no tab
            "7\tb\xc3\xbaho\n");
    f.write("8\t" + QByteArray(500, 'a') + "\n");
    f.close();
    const NombresDibujos nombres = CargarNombresDibujos(ruta);
    QCOMPARE(nombres.value(1), QStringLiteral("perro"));
    QCOMPARE(nombres.value(2), QStringLiteral("gato"));
    QCOMPARE(nombres.value(7), QStringLiteral("búho"));
    QCOMPARE(nombres.value(8).size(), MaxLetrasNombre);
    QCOMPARE(nombres.size(), 4);
    QCOMPARE(TextoCarta(4, false, nombres, 7), QStringLiteral("Carta 5: boca abajo"));
    QCOMPARE(TextoCarta(4, true, nombres, 7), QStringLiteral("Carta 5: búho"));
    QCOMPARE(TextoCarta(0, true, nombres, 3), QStringLiteral("Carta 1: dibujo 3"));

    // Only names are lost: no file, a folder, a named pipe (which would block a reader).
    QVERIFY(CargarNombresDibujos(carpeta.filePath(QStringLiteral("falta.txt"))).isEmpty());
    QVERIFY(CargarNombresDibujos(carpeta.path()).isEmpty());
    const QString tubo = carpeta.filePath(QStringLiteral("tubo.txt"));
    QCOMPARE(mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    QVERIFY(CargarNombresDibujos(tubo).isEmpty());

    // Beside the pictures first, then in the program's folder.
    QTemporaryDir programa;
    QCOMPARE(RutaNombresDibujos(carpeta.path(), programa.path()), ruta);
    QVERIFY(QFile::rename(ruta, programa.filePath(QStringLiteral("nombres.txt"))));
    QCOMPARE(RutaNombresDibujos(carpeta.path(), programa.path()),
             programa.filePath(QStringLiteral("nombres.txt")));
    QCOMPARE(RutaNombresDibujos(carpeta.path(), carpeta.path()), QString());
}

QTEST_APPLESS_MAIN(TPruebaLogica)
#include "tst_logica.moc"
