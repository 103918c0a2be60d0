// Checks the pictures delivered with Dupliko as the game reads them: through
// Qt's own image readers, from the folder they are kept in.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QSet>
#include <QStringConverter>
#include <QTest>
#include <QTextStream>

namespace {

constexpr int kCartas = 49;

QString ruta(const QString& relativa) {
    return QStringLiteral(DUPLIKO_IMAGENES "/") + relativa;
}

QString rutaCarta(int numero) {
    return ruta(QStringLiteral("cartas/%1.gif").arg(numero));
}

/// Mean difference per channel (0..255) of two pictures reduced to 16 x 16:
/// small for two cards a player could mistake for one another.
double diferencia(const QImage& a, const QImage& b) {
    const auto reducir = [](const QImage& img) {
        return img.convertToFormat(QImage::Format_RGB32)
            .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage x = reducir(a), y = reducir(b);
    double suma = 0;
    for (int fila = 0; fila < 16; ++fila)
        for (int col = 0; col < 16; ++col) {
            const QRgb p = x.pixel(col, fila), q = y.pixel(col, fila);
            suma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q));
        }
    return suma / (16 * 16 * 3);
}

} // namespace

class TPruebaImagenes : public QObject {
    Q_OBJECT

private slots:
    void cadaCartaEsUnGifCuadradoSobreFondoClaro_data();
    void cadaCartaEsUnGifCuadradoSobreFondoClaro();
    void ningunaCartaSeParecePorDemasAOtra();
    void cadaCartaTieneSuNombre();
    void pensarEsUnaAnimacionDelTamanoDeSuPanel();
    void elIconoTraeTodosLosTamanos();
};

void TPruebaImagenes::cadaCartaEsUnGifCuadradoSobreFondoClaro_data() {
    QTest::addColumn<int>("numero");
    for (int n = 1; n <= kCartas; ++n)
        QTest::newRow(qPrintable(QStringLiteral("%1.gif").arg(n))) << n;
}

// The board scales a card to fit its pane without distortion, so a square
// picture with a light border sits well in cards of any shape. Panes reach
// about 470 px on a 1920 x 1080 screen, so a card of 512 px or more is only
// ever reduced, never blurred by enlarging; files stay small, as a picture
// without dithering noise is.
void TPruebaImagenes::cadaCartaEsUnGifCuadradoSobreFondoClaro() {
    QFETCH(int, numero);
    QImageReader lector(rutaCarta(numero));
    QCOMPARE(lector.format(), QByteArray("gif"));
    const QImage carta = lector.read();
    QVERIFY2(!carta.isNull(), qPrintable(lector.errorString()));
    QCOMPARE(carta.width(), carta.height());
    QVERIFY2(carta.width() >= 512 && carta.width() <= 1024,
             qPrintable(QString::number(carta.width())));
    const int ultimo = carta.width() - 1;
    for (const QPoint esquina :
         {QPoint(0, 0), QPoint(ultimo, 0), QPoint(0, ultimo), QPoint(ultimo, ultimo)})
        QVERIFY(qGray(carta.pixel(esquina)) >= 230);
    QVERIFY(QFile(rutaCarta(numero)).size() <= 64 * 1024);
}

void TPruebaImagenes::ningunaCartaSeParecePorDemasAOtra() {
    QList<QImage> cartas;
    for (int n = 1; n <= kCartas; ++n)
        cartas.append(QImage(rutaCarta(n)));
    for (int i = 0; i < kCartas; ++i)
        for (int j = i + 1; j < kCartas; ++j)
            QVERIFY2(diferencia(cartas[i], cartas[j]) > 8.0,
                     qPrintable(QStringLiteral("%1.gif y %2.gif").arg(i + 1).arg(j + 1)));
}

// One line per card, "N<TAB>name", in order; no two cards share a name.
void TPruebaImagenes::cadaCartaTieneSuNombre() {
    QFile archivo(ruta(QStringLiteral("nombres.txt")));
    QVERIFY(archivo.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream texto(&archivo);
    texto.setEncoding(QStringConverter::Utf8);
    QSet<QString> vistos;
    int esperado = 1;
    QString linea;
    while (texto.readLineInto(&linea)) {
        const QStringList partes = linea.split(u'\t');
        QCOMPARE(partes.size(), 2);
        QCOMPARE(partes[0], QString::number(esperado));
        QVERIFY2(!partes[1].trimmed().isEmpty(), qPrintable(linea));
        QVERIFY2(!vistos.contains(partes[1]), qPrintable(linea));
        vistos.insert(partes[1]);
        ++esperado;
    }
    QCOMPARE(esperado - 1, kCartas);
    QVERIFY(vistos.contains(QStringLiteral("pingüino"))); // read as UTF-8
}

void TPruebaImagenes::pensarEsUnaAnimacionDelTamanoDeSuPanel() {
    QMovie pensar(ruta(QStringLiteral("pensar.gif")));
    QVERIFY(pensar.isValid());
    QVERIFY(pensar.frameCount() > 1);
    QVERIFY(pensar.jumpToFrame(0));
    const QImage primero = pensar.currentImage();
    QCOMPARE(primero.size(), QSize(305, 137));
    // Every frame as shown keeps the light ground around the cloud: a frame
    // whose colours were mapped wrongly, or that shows through to nothing, fails.
    bool cambia = false;
    for (int i = 0; i < pensar.frameCount(); ++i) {
        QVERIFY(pensar.jumpToFrame(i));
        const QImage cuadro = pensar.currentImage().convertToFormat(QImage::Format_ARGB32);
        for (const QPoint esquina :
             {QPoint(0, 0), QPoint(304, 0), QPoint(0, 136), QPoint(304, 136)})
            QVERIFY2(qAlpha(cuadro.pixel(esquina)) == 255 && qGray(cuadro.pixel(esquina)) >= 200,
                     qPrintable(QStringLiteral("frame %1").arg(i)));
        cambia = cambia || cuadro != primero.convertToFormat(QImage::Format_ARGB32);
    }
    QVERIFY2(cambia, "every frame shows the same picture");
    QCOMPARE(QImageReader(ruta(QStringLiteral("pensar.gif"))).loopCount(), -1); // for ever
}

void TPruebaImagenes::elIconoTraeTodosLosTamanos() {
    QImageReader ico(ruta(QStringLiteral("icono/dupliko.ico")));
    QSet<int> lados;
    for (int i = 0; i < ico.imageCount(); ++i) {
        QVERIFY(ico.jumpToImage(i));
        const QImage img = ico.read();
        QVERIFY2(!img.isNull(), qPrintable(ico.errorString()));
        QCOMPARE(img.width(), img.height());
        QVERIFY(img.hasAlphaChannel());
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0); // transparent around the cards
        lados.insert(img.width());
    }
    const QList<int> esperados{16, 32, 48, 64, 128, 256};
    QCOMPARE(lados, QSet<int>(esperados.begin(), esperados.end()));
    for (int lado : esperados)
        QCOMPARE(QImage(ruta(QStringLiteral("icono/dupliko-%1.png").arg(lado))).size(),
                 QSize(lado, lado));
}

QTEST_MAIN(TPruebaImagenes)
#include "tst_imagenes.moc"
