// Where an installed copy and a copy run from its own folder find their
// pictures, in temporary prefixes laid out as <prefix>/games and
// <prefix>/share/games/dupliko.

#include "ArchivosDibujos.h"
#include "Dibujos.h"
#include "Instalacion.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks which folder CarpetaDatos picks as the home of the pictures, and that starting an
// installed copy changes nothing on disk. Qt Test runs init before each data row and each plain
// test, so a case never sees the folders of another. The table test fills both places from its row
// and compares the folder chosen; the other lists a full installation with this helper before and
// after the start-up calls.
QStringList contenido(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TPruebaInstalado : public QObject {
    Q_OBJECT
private slots:
    void init();
    void eligeLaCarpetaDeDatos_data();
    void eligeLaCarpetaDeDatos();
    void copiaInstaladaNoEscribeNada();

private:
    std::unique_ptr<QTemporaryDir> prefijo_;
    QString bin_;
    QString datos_;
};

void TPruebaInstalado::init() {
    prefijo_ = std::make_unique<QTemporaryDir>();
    bin_ = prefijo_->filePath(QStringLiteral("games"));
    datos_ = prefijo_->filePath(QStringLiteral("share/games/dupliko"));
    QDir().mkpath(bin_);
}

void TPruebaInstalado::eligeLaCarpetaDeDatos_data() {
    QTest::addColumn<QString>("juntoAlPrograma"); // a file or folder beside the program, or none
    QTest::addColumn<QString>("enDatos");         // what <prefix>/share/games/dupliko holds
    QTest::addColumn<bool>("instalada");          // expected: the share folder, else games

    const QString nada;
    const QString completa = QStringLiteral("graficos y pensar");
    QTest::newRow("installed copy") << nada << completa << true;
    QTest::newRow("nothing anywhere") << nada << nada << false;
    QTest::newRow("share without graficos") << nada << QStringLiteral("pensar") << false;
    QTest::newRow("splash picture beside wins")
        << QStringLiteral("pensar.gif") << completa << false;
    QTest::newRow("one card beside wins") << QStringLiteral("17.gif") << completa << false;
    QTest::newRow("earlier run's graficos wins") << QStringLiteral("graficos") << completa << false;
}

void TPruebaInstalado::eligeLaCarpetaDeDatos() {
    QFETCH(QString, juntoAlPrograma);
    QFETCH(QString, enDatos);
    QFETCH(bool, instalada);

    if (juntoAlPrograma == QStringLiteral("graficos"))
        crearDibujos(QDir(bin_).filePath(juntoAlPrograma), 1, 3);
    else if (!juntoAlPrograma.isEmpty())
        crearDibujo(QDir(bin_).filePath(juntoAlPrograma));
    if (enDatos.contains(QStringLiteral("pensar"))) {
        QDir().mkpath(datos_);
        crearDibujo(QDir(datos_).filePath(QStringLiteral("pensar.gif")));
    }
    if (enDatos.contains(QStringLiteral("graficos")))
        crearDibujos(QDir(datos_).filePath(QStringLiteral("graficos")), 1, 49);

    const QString esperada = instalada ? datos_ : bin_;
    QCOMPARE(QDir(CarpetaDatos(bin_)).canonicalPath(), QDir(esperada).canonicalPath());
}

void TPruebaInstalado::copiaInstaladaNoEscribeNada() {
    crearDibujos(QDir(datos_).filePath(QStringLiteral("graficos")), 1, 49);
    crearDibujo(QDir(datos_).filePath(QStringLiteral("pensar.gif")));
    const QStringList antes = contenido(datos_);

    const QString datos = CarpetaDatos(bin_);
    const ResultadoInstalacion r = PrepararCarpetaDibujos(datos);

    QVERIFY(!r.carpetaCreada);
    QVERIFY(r.movidos.isEmpty());
    QVERIFY2(contenido(bin_).isEmpty(), qPrintable(contenido(bin_).join(u' ')));
    QCOMPARE(contenido(datos_), antes);
    QVERIFY(QFileInfo(QDir(datos).filePath(QStringLiteral("pensar.gif"))).isFile());

    // Started from any other folder, the board deals from the installed pictures.
    QTemporaryDir otra;
    QCOMPARE(ContarDibujos(LugaresTablero(otra.path(), datos)), 49);
}

QTEST_GUILESS_MAIN(TPruebaInstalado)
#include "tst_instalado.moc"
