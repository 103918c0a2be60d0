// The picture pane decodes away from the window's thread: a face-down pane
// decodes nothing, a face-up one shows its name until the picture arrives,
// turning it back drops whatever was on its way, crafted pictures only ever
// leave the name, and animations play frame by frame while visible.

#include "DecodificadorDibujo.h"
#include "Gif.h"
#include "LecturaDibujo.h"
#include "PanelDibujo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString escribir(const QTemporaryDir& dir, const QString& nombre, const QByteArray& datos) {
    QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size())
        return QString();
    return ruta;
}

// Three frames of one colour each, 20 ms apart, looping.
QByteArray semaforo() {
    const QList<QColor> colores{Qt::red, Qt::yellow, Qt::green, Qt::black};
    gif::Escritor escritor(16, 16, colores);
    escritor.Repetir();
    for (std::uint8_t c = 0; c < 3; ++c)
        escritor.Cuadro(16, 16, gif::Literal(std::vector<std::uint8_t>(256, c), 2), 2, 2);
    return escritor.Fin();
}

QColor centro(PanelDibujo& panel) {
    const QImage imagen = panel.grab().toImage();
    return imagen.pixelColor(imagen.width() / 2, imagen.height() / 2);
}

} // namespace

class TPruebaPanel : public QObject {
    Q_OBJECT
private slots:
    void init() { ventana_ = std::make_unique<QWidget>(); }
    void cleanup() {
        ventana_.reset();
        DecodificadorDibujo::EsperarTareas();
    }
    void tapadoNoDecodificaYVisibleLlega();
    void darLaVueltaDescartaLoQueVenia();
    void artificialesDejanElNombre_data();
    void artificialesDejanElNombre();
    void animacionSigueMientrasSeVe();

private:
    PanelDibujo* panel(const QString& ruta) {
        auto* p = new PanelDibujo(ventana_.get());
        p->setGeometry(0, 0, 120, 80);
        p->FijarSustituto(QStringLiteral("perro"));
        p->Navegar(ruta);
        return p;
    }
    std::unique_ptr<QWidget> ventana_;
    QTemporaryDir dir_;
};

void TPruebaPanel::tapadoNoDecodificaYVisibleLlega() {
    const QString ruta = escribir(dir_, QStringLiteral("1.gif"), gif::Liso(300, 200, Qt::blue));
    PanelDibujo* p = panel(ruta);
    p->hide();
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    QVERIFY(!p->Decodificando());
    QVERIFY(!p->TieneDibujo());

    p->show();
    // Nothing is decoded on the window's thread: the name shows first.
    QVERIFY(!p->TieneDibujo());
    QVERIFY(p->Decodificando());
    QTRY_VERIFY(p->TieneDibujo());
    // Decoded at the size shown: 300 x 200 fitted into 120 x 80 device pixels.
    QCOMPARE(p->grab().toImage().size(), QSize(120, 80));
    QCOMPARE(centro(*p), QColor(Qt::blue));
    QVERIFY(!p->Decodificando());
}

void TPruebaPanel::darLaVueltaDescartaLoQueVenia() {
    const QString ruta = escribir(dir_, QStringLiteral("1.gif"), gif::Ruidoso(1024));
    PanelDibujo* p = panel(ruta);
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    QVERIFY(p->Decodificando());
    p->hide();
    QVERIFY(!p->Decodificando());
    DecodificadorDibujo::EsperarTareas();
    QCoreApplication::processEvents();
    QVERIFY(!p->TieneDibujo());
    // Face up again, it asks afresh.
    p->show();
    QTRY_VERIFY(p->TieneDibujo());
}

void TPruebaPanel::artificialesDejanElNombre_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("dibujo");
    for (const gif::Artificial& a : gif::Bombas())
        QTest::newRow(qPrintable(a.nombre)) << a.bytes << false;
    QTest::newRow("8 x 8 padded to 16 MB") << gif::Acolchado(8, MaxBytesDibujo) << true;
}

void TPruebaPanel::artificialesDejanElNombre() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, dibujo);
    PanelDibujo* p = panel(escribir(dir_, QStringLiteral("x.gif"), bytes));
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    QTRY_VERIFY(!p->Decodificando());
    QCOMPARE(p->TieneDibujo(), dibujo);
    QCOMPARE(p->Fallido(), !dibujo);
    // The name's white ground, beside where the picture would be.
    const QImage imagen = p->grab().toImage();
    QCOMPARE(imagen.pixelColor(4, 4) == QColor(Qt::white), !dibujo);
}

void TPruebaPanel::animacionSigueMientrasSeVe() {
    PanelDibujo* p = panel(escribir(dir_, QStringLiteral("a.gif"), semaforo()));
    ventana_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    QTRY_VERIFY(p->TieneDibujo());
    QSet<QRgb> vistos;
    QTRY_VERIFY_WITH_TIMEOUT((vistos.insert(centro(*p).rgb()), vistos.size() == 3), 10000);
    QVERIFY(p->Decodificando());
    p->hide();
    QVERIFY(!p->Decodificando());
}

QTEST_MAIN(TPruebaPanel)
#include "tst_panel.moc"
