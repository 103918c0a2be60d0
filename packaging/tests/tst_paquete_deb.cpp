// The Debian package, built with CPack from this build tree into a
// temporary folder: its control fields, its contents, and both games started
// from its unpacked contents under a virtual X server, from a folder that
// has nothing to do with the games.

#include "Paquete.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every file under the folder, relative to it, sorted.
QStringList arbol(const QString& carpeta) {
    QStringList archivos;
    const QDir base(carpeta);
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        archivos << base.relativeFilePath(it.next());
    archivos.sort();
    return archivos;
}

} // namespace

class TstPaqueteDeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void campos_data();
    void campos();
    void contenido();
    void arrancaDesdeOtraCarpeta_data();
    void arrancaDesdeOtraCarpeta();

private:
    QString usr(const QString& relativa) const {
        return QDir(raiz_.path()).filePath(QStringLiteral("usr/") + relativa);
    }
    QString campo(const QString& nombre) const;

    QTemporaryDir salida_;
    QTemporaryDir raiz_;
    QString deb_;
};

void TstPaqueteDeb::initTestCase() {
    for (const char* herramienta : {"dpkg-deb", "dpkg-shlibdeps", "xvfb-run", "xdotool", "import"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty(),
                 herramienta);
    const Resultado r = ejecutar(
        QStringLiteral(JUEGOS_CPACK),
        {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
         QStringLiteral(JUEGOS_BUILD "/CPackConfig.cmake"), QStringLiteral("-B"), salida_.path()},
        300);
    QVERIFY2(r.terminado && r.codigo == 0, qPrintable(r.salida));
    const QStringList debs = QDir(salida_.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    deb_ = QDir(salida_.path()).filePath(debs.first());
    const Resultado x =
        ejecutar(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb_, raiz_.path()});
    QVERIFY2(x.terminado && x.codigo == 0, qPrintable(x.salida));
}

QString TstPaqueteDeb::campo(const QString& nombre) const {
    return ejecutar(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb_, nombre}, 30)
        .salida.trimmed();
}

void TstPaqueteDeb::campos_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("contiene");
    QTest::newRow("package") << QStringLiteral("Package") << QStringLiteral("vendrilo-dupliko");
    QTest::newRow("version") << QStringLiteral("Version") << QStringLiteral("1.0");
    QTest::newRow("section") << QStringLiteral("Section") << QStringLiteral("games");
    QTest::newRow("font") << QStringLiteral("Depends") << QStringLiteral("fonts-comic-neue");
    // Found by dpkg-shlibdeps from the programs themselves.
    QTest::newRow("Qt widgets") << QStringLiteral("Depends")
                                << QStringLiteral("libqt6widgets6 (>=");
    QTest::newRow("Qt gui") << QStringLiteral("Depends") << QStringLiteral("libqt6gui6 (>=");
    QTest::newRow("C library") << QStringLiteral("Depends") << QStringLiteral("libc6 (>=");
}

void TstPaqueteDeb::campos() {
    QFETCH(QString, nombre);
    QFETCH(QString, contiene);
    const QString valor = campo(nombre);
    QVERIFY2(valor.contains(contiene), qPrintable(nombre + QStringLiteral(": ") + valor));
}

void TstPaqueteDeb::contenido() {
    const QStringList archivos = arbol(raiz_.path());
    for (const QString& archivo : archivosImprescindibles())
        QVERIFY2(archivos.contains(QStringLiteral("usr/") + archivo), qPrintable(archivo));
    for (int n = 1; n <= 49; ++n)
        QVERIFY(archivos.contains(QStringLiteral("usr/share/dupliko/graficos/%1.gif").arg(n)));
    for (const QString& archivo : archivos)
        QVERIFY2(archivo.startsWith(QStringLiteral("usr/")), qPrintable(archivo));

    // Shipped programs carry no debugging sections.
    const Resultado file = ejecutar(QStringLiteral("file"), {usr(QStringLiteral("bin/Vendrilo")),
                                                             usr(QStringLiteral("bin/Dupliko"))});
    QCOMPARE(file.salida.count(QStringLiteral(", stripped")), 2);
}

void TstPaqueteDeb::arrancaDesdeOtraCarpeta_data() {
    QTest::addColumn<QString>("juego");
    QTest::newRow("Vendrilo") << QStringLiteral("vendrilo");
    QTest::newRow("Dupliko") << QStringLiteral("dupliko");
}

void TstPaqueteDeb::arrancaDesdeOtraCarpeta() {
    QFETCH(QString, juego);
    const QStringList antes = arbol(raiz_.path());
    QTemporaryDir otra;

    QProcess xvfb;
    xvfb.setWorkingDirectory(otra.path());
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("QT_QPA_PLATFORM")); // the games draw on the X server
    xvfb.setProcessEnvironment(entorno);
    xvfb.setProcessChannelMode(QProcess::MergedChannels);
    xvfb.start(QStringLiteral("xvfb-run"),
               {QStringLiteral("-a"), QStringLiteral("-s"),
                QStringLiteral("-screen 0 1280x1024x24"), QStringLiteral("sh"),
                QStringLiteral(JUEGOS_PROBAR_INSTALADO), usr(QString()), juego});
    QVERIFY(xvfb.waitForStarted(10000));
    if (!xvfb.waitForFinished(120000)) {
        xvfb.kill();
        xvfb.waitForFinished(5000);
        QFAIL("the game did not get through in time");
    }
    const QString salida = QString::fromLocal8Bit(xvfb.readAll());
    QVERIFY2(xvfb.exitStatus() == QProcess::NormalExit && xvfb.exitCode() == 0, qPrintable(salida));

    // An installed copy writes nothing into its own tree, nor into the
    // folder it was started from.
    QCOMPARE(arbol(raiz_.path()), antes);
    QVERIFY(arbol(otra.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TstPaqueteDeb)
#include "tst_paquete_deb.moc"
