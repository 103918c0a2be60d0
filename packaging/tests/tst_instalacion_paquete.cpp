// cmake --install into a temporary prefix: every file the games need is
// there, the menu entries and the AppStream data pass their validators and
// point at files that were installed with them.

#include "Paquete.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Reads the text of every element with the given name.
QStringList textosDe(const QString& ruta, const QString& elemento) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&archivo);
    QStringList textos;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == elemento)
            textos << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    return textos;
}

QString valorDe(const QString& desktop, const QString& clave) {
    QFile archivo(desktop);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QRegularExpression linea(
        QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(clave)),
        QRegularExpression::MultilineOption);
    return linea.match(QString::fromUtf8(archivo.readAll())).captured(1);
}

} // namespace

class TstInstalacionPaquete : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void archivosNecesarios_data();
    void archivosNecesarios();
    void soloLosProgramasEnBin();
    void cartasEnSuCarpeta();
    void iconosDeSuTamano();
    void entradaDeMenu_data();
    void entradaDeMenu();
    void datosAppStream_data();
    void datosAppStream();

private:
    QString ruta(const QString& relativa) const { return QDir(prefijo_.path()).filePath(relativa); }
    QTemporaryDir prefijo_;
};

void TstInstalacionPaquete::initTestCase() {
    QVERIFY(prefijo_.isValid());
    const Resultado r = ejecutar(QStringLiteral(JUEGOS_CMAKE),
                                 {QStringLiteral("--install"), QStringLiteral(JUEGOS_BUILD),
                                  QStringLiteral("--prefix"), prefijo_.path(),
                                  QStringLiteral("--component"), QStringLiteral("juegos")});
    QVERIFY2(r.terminado && r.codigo == 0, qPrintable(r.salida));
}

void TstInstalacionPaquete::archivosNecesarios_data() {
    QTest::addColumn<QString>("archivo");
    for (const QString& archivo : archivosImprescindibles())
        QTest::newRow(qPrintable(archivo)) << archivo;
}

void TstInstalacionPaquete::archivosNecesarios() {
    QFETCH(QString, archivo);
    const QFileInfo info(ruta(archivo));
    QVERIFY2(info.isFile() && info.size() > 0, qPrintable(info.filePath()));
    if (archivo.startsWith(QStringLiteral("bin/")))
        QVERIFY(info.isExecutable());
}

void TstInstalacionPaquete::soloLosProgramasEnBin() {
    // Dupliko reads its pictures from beside the program when anything of
    // the game lies there, so an installed bin folder must hold nothing else.
    const QStringList bin = QDir(ruta(QStringLiteral("bin")))
                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(bin, (QStringList{QStringLiteral("Dupliko"), QStringLiteral("Vendrilo")}));
}

void TstInstalacionPaquete::cartasEnSuCarpeta() {
    const QDir graficos(ruta(QStringLiteral("share/dupliko/graficos")));
    QCOMPARE(graficos.entryList(QDir::Files).size(), 49);
    for (int n = 1; n <= 49; ++n) {
        QImageReader lector(graficos.filePath(QStringLiteral("%1.gif").arg(n)));
        QVERIFY2(lector.canRead() && lector.format() == "gif", qPrintable(lector.fileName()));
    }
}

void TstInstalacionPaquete::iconosDeSuTamano() {
    const QDir hicolor(ruta(QStringLiteral("share/icons/hicolor")));
    int vistos = 0;
    for (const QString& tamano : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (tamano == QStringLiteral("scalable"))
            continue;
        const int lado = tamano.section(u'x', 0, 0).toInt();
        const QDir apps(hicolor.filePath(tamano + QStringLiteral("/apps")));
        for (const QString& icono : apps.entryList(QDir::Files)) {
            const QImage imagen(apps.filePath(icono));
            QVERIFY2(imagen.size() == QSize(lado, lado), qPrintable(apps.filePath(icono)));
            ++vistos;
        }
    }
    QVERIFY(vistos >= 4);
}

void TstInstalacionPaquete::entradaDeMenu_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("categorias");
    QTest::newRow("Vendrilo") << IdVendrilo << QStringLiteral("Vendrilo")
                              << QStringLiteral("Game;BoardGame;");
    QTest::newRow("Dupliko") << IdDupliko << QStringLiteral("Dupliko")
                             << QStringLiteral("Game;CardGame;");
}

void TstInstalacionPaquete::entradaDeMenu() {
    QFETCH(QString, id);
    QFETCH(QString, programa);
    QFETCH(QString, categorias);
    const QString desktop = ruta(QStringLiteral("share/applications/%1.desktop").arg(id));

    const Resultado r = ejecutar(QStringLiteral("desktop-file-validate"), {desktop}, 30);
    QVERIFY2(r.terminado && r.codigo == 0 && r.salida.trimmed().isEmpty(), qPrintable(r.salida));

    QCOMPARE(valorDe(desktop, QStringLiteral("Exec")), programa);
    QVERIFY(QFileInfo(ruta(QStringLiteral("bin/") + programa)).isExecutable());
    QCOMPARE(valorDe(desktop, QStringLiteral("Icon")), id);
    QCOMPARE(valorDe(desktop, QStringLiteral("Categories")), categorias);
    for (const QString& clave :
         {QStringLiteral("Name[es]"), QStringLiteral("Comment"), QStringLiteral("Comment[es]")})
        QVERIFY2(!valorDe(desktop, clave).isEmpty(), qPrintable(clave));
}

void TstInstalacionPaquete::datosAppStream_data() {
    QTest::addColumn<QString>("id");
    QTest::newRow("Vendrilo") << IdVendrilo;
    QTest::newRow("Dupliko") << IdDupliko;
}

void TstInstalacionPaquete::datosAppStream() {
    QFETCH(QString, id);
    const QString metainfo = ruta(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id));

    const Resultado r =
        ejecutar(QStringLiteral("appstreamcli"),
                 {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo}, 60);
    QVERIFY2(r.terminado && r.codigo == 0, qPrintable(r.salida));

    QCOMPARE(textosDe(metainfo, QStringLiteral("id")), QStringList{id});
    const QStringList lanzables = textosDe(metainfo, QStringLiteral("launchable"));
    QCOMPARE(lanzables, QStringList{id + QStringLiteral(".desktop")});
    QVERIFY(QFileInfo::exists(ruta(QStringLiteral("share/applications/") + lanzables.first())));

    // Each screenshot's web address ends in the name of a picture shipped
    // with the games, so the address and the package tell the same picture.
    const QStringList imagenes = textosDe(metainfo, QStringLiteral("image"));
    QVERIFY(!imagenes.isEmpty());
    for (const QString& imagen : imagenes) {
        const QString local =
            ruta(QStringLiteral("share/vendrilo-dupliko/capturas/") + imagen.section(u'/', -1));
        QImageReader lector(local);
        QVERIFY2(lector.canRead() && lector.format() == "png", qPrintable(local));
        QVERIFY(lector.size().width() >= 300);
    }

    QFile archivo(metainfo);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray texto = archivo.readAll();
    QVERIFY(texto.contains("<release version=\"1.0\""));
    QVERIFY(texto.contains("<content_rating type=\"oars-1.1\""));
}

QTEST_GUILESS_MAIN(TstInstalacionPaquete)
#include "tst_instalacion_paquete.moc"
