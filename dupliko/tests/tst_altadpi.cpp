// The board on a screen with a device pixel ratio of 2 (the offscreen
// platform given a screen configuration): the cards and labels sit where the
// layout in twips puts them, in logical pixels, and the panes draw their
// pictures at device pixels, so a picture with one-pixel detail keeps it.
// With DUPLIKO_CAPTURA set to a folder, the board is also saved there as a PNG.

#include "Entregados.h"
#include "Escenario.h"
#include "Twips.h"

#include <QScreen>
#include <cmath>
#include <cstdlib>

namespace {

// The one screen of the test, in logical pixels, at a device pixel ratio of 2.
const QSize PantallaLogica(1280, 800);

// A picture of alternating one-pixel black and white columns.
// A GIF of one-pixel columns, black, white, black, ...
QByteArray rayas(const QSize& tamano) {
    std::vector<std::uint8_t> pixeles;
    for (int y = 0; y < tamano.height(); ++y)
        for (int x = 0; x < tamano.width(); ++x)
            pixeles.push_back(std::uint8_t(x % 2));
    return gif::Escritor(tamano.width(), tamano.height(), {Qt::black, Qt::white})
        .Cuadro(tamano.width(), tamano.height(), gif::Literal(pixeles, 2), 2)
        .Fin();
}

} // namespace

class TPruebaAltaDpi : public QObject {
    Q_OBJECT
private slots:
    void tableroEnSuSitio();
    void panelDibujaEnPixelesDelDispositivo_data();
    void panelDibujaEnPixelesDelDispositivo();
};

void TPruebaAltaDpi::tableroEnSuSitio() {
    const CarpetaDeTrabajo trabajo;
    // The delivered card pictures and their names.
    Escenario e(-1);
    const QDir entregados(QStringLiteral(DUPLIKO_DIBUJOS));
    const QDir graficos(RutaGraficos(e.programa.path()));
    QVERIFY(QDir().mkpath(graficos.path()));
    QVERIFY(CopiarCartas(entregados, graficos));
    QVERIFY(QFile::copy(entregados.filePath(QStringLiteral("nombres.txt")),
                        graficos.filePath(QStringLiteral("nombres.txt"))));
    QVERIFY(llegarAlTablero(e, {QStringLiteral("Ana"), QStringLiteral("Luis")}, 3));
    Form2* t = e.tablero();
    QCOMPARE(t->size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    // Laid out for the screen's size in logical pixels, whatever its device pixels.
    // 1280 x 800 pixels are 19200 x 12000 twips: 12 pairs in 4 rows of 6
    // cards 3050 twips wide from left 300; rows at 300, 2850, 5500 and 8150,
    // 2550 then 2600 high; each pane at 1, 100 in its card, 1 twip narrower
    // and 125 lower. In pixels, every edge rounded to the nearest:
    // Cards touch side by side; the rows do not.
    const int lefts[] = {20, 223, 427, 630, 833, 1037, 1240};
    const int tops[] = {20, 190, 367, 543};
    const int altos[] = {170, 173, 173, 174};
    const int altosPanel[] = {161, 165, 165, 165};
    for (int i = 0; i < MaxCartas; ++i) {
        const int fila = i / 6;
        const int columna = i % 6;
        QCOMPARE(marco(t, i)->geometry(), QRect(lefts[columna], tops[fila],
                                                lefts[columna + 1] - lefts[columna], altos[fila]));
        QCOMPARE(panel(t, i)->geometry(), QRect(0, 7, 203, altosPanel[fila]));
    }
    // The second player's label at a third of the screen from the right:
    // left 12800, top -25 twips.
    QCOMPARE(hijo<QLabel>(t, QStringLiteral("Label1_1"))->pos(), QPoint(853, -2));
    encontrar(t, 0);
    encontrar(t, 1);
    voltear(t, carta(t, 2, 0));
    for (const int c :
         {carta(t, 0, 0), carta(t, 0, 1), carta(t, 1, 0), carta(t, 1, 1), carta(t, 2, 0)})
        QTRY_VERIFY(panel(t, c)->TieneDibujo());
    // The frame of a card is drawn at device pixels too.
    QCOMPARE(marco(t, 0)->grab().size(), marco(t, 0)->size() * 2);

    const QByteArray captura = qgetenv("DUPLIKO_CAPTURA");
    if (!captura.isEmpty()) {
        const QString ruta =
            QDir(QString::fromLocal8Bit(captura)).filePath(QStringLiteral("dupliko-dpr2.png"));
        QVERIFY(t->grab().save(ruta));
        qInfo("board at device pixel ratio 2 saved to %s", qPrintable(ruta));
    }
}

// A pane decodes its picture at the size it shows it; one that was read at
// another size (asked before it was placed) reads it again once placed.
void TPruebaAltaDpi::panelDibujaEnPixelesDelDispositivo_data() {
    QTest::addColumn<QSize>("leidoA");
    QTest::newRow("placed before reading") << QSize();
    QTest::newRow("read small, then placed") << QSize(6, 4);
}

void TPruebaAltaDpi::panelDibujaEnPixelesDelDispositivo() {
    QFETCH(QSize, leidoA);
    QTemporaryDir carpeta;
    const QSize logico(60, 40);
    const QString ruta = carpeta.filePath(QStringLiteral("1.gif"));
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    QVERIFY(archivo.write(rayas(logico * 2)) > 0);
    archivo.close();
    QWidget ventana;
    ventana.resize(100, 100);
    auto* panelDibujo = new PanelDibujo(&ventana);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    if (leidoA.isValid()) {
        panelDibujo->setGeometry(QRect(QPoint(10, 10), leidoA));
        panelDibujo->Navegar(ruta);
        QTRY_VERIFY(panelDibujo->TieneDibujo());
    }
    panelDibujo->setGeometry(QRect(QPoint(10, 10), logico));
    if (!leidoA.isValid())
        panelDibujo->Navegar(ruta);
    QTRY_VERIFY(panelDibujo->TieneDibujo() && !panelDibujo->Decodificando());
    const QImage imagen = panelDibujo->grab().toImage();
    QCOMPARE(imagen.size(), logico * 2);
    // Each device pixel keeps its own column: black, white, black, ...
    for (int x = 0; x < imagen.width(); ++x) {
        const int gris = qGray(imagen.pixel(x, imagen.height() / 2));
        QVERIFY2(x % 2 ? gris > 230 : gris < 25,
                 qPrintable(QStringLiteral("column %1: %2").arg(x).arg(gris)));
    }
}

int main(int argc, char* argv[]) {
    // One screen of 1280 x 800 logical pixels at a device pixel ratio of 2.
    QTemporaryDir config;
    const QString json = config.filePath(QStringLiteral("pantalla.json"));
    QFile f(json);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(QStringLiteral(R"({"screens":[{"name":"alta","x":0,"y":0,"width":%1,"height":%2,)"
                               R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":2}]})")
                    .arg(PantallaLogica.width())
                    .arg(PantallaLogica.height())
                    .toUtf8()) <= 0)
        return 2;
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + json).toLocal8Bit());
    QApplication app(argc, argv);
    TPruebaAltaDpi prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_altadpi.moc"
