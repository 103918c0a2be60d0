// First-run set-up of the picture folder, in temporary program folders.

#include "Dibujos.h"
#include "Instalacion.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList gifsEn(const QString& carpeta) {
    return QDir(carpeta).entryList({QStringLiteral("*.gif")}, QDir::Files);
}

} // namespace

class TstInstalacion : public QObject {
    Q_OBJECT
private slots:
    void init();
    void primeraVezMueveLos49();
    void carpetaExistenteNoMueveNada();
    void faltaUnDibujo();
    void carpetaImposibleDejaTodo();
    void nuncaSobrescribe();
    void otroSistemaCopiaComparaYBorra();

private:
    std::unique_ptr<QTemporaryDir> programa_;
    QString graficos_;
};

void TstInstalacion::init() {
    programa_ = std::make_unique<QTemporaryDir>();
    graficos_ = programa_->filePath(QStringLiteral("graficos"));
    crearDibujos(programa_->path(), 1, 49);
    crearDibujo(programa_->filePath(QStringLiteral("pensar.gif")));
}

void TstInstalacion::primeraVezMueveLos49() {
    const QByteArray siete = leer(programa_->filePath(QStringLiteral("7.gif")));
    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa_->path());
    QVERIFY(r.carpetaCreada);
    QCOMPARE(r.movidos.size(), 49);
    QCOMPARE(gifsEn(graficos_).size(), 49);
    QCOMPARE(gifsEn(programa_->path()), QStringList{QStringLiteral("pensar.gif")});
    QCOMPARE(leer(QDir(graficos_).filePath(QStringLiteral("7.gif"))), siete);
}

void TstInstalacion::carpetaExistenteNoMueveNada() {
    QDir().mkdir(graficos_);
    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa_->path());
    QVERIFY(!r.carpetaCreada);
    QVERIFY(gifsEn(graficos_).isEmpty());
    QCOMPARE(gifsEn(programa_->path()).size(), 50);
}

void TstInstalacion::faltaUnDibujo() {
    QFile::remove(programa_->filePath(QStringLiteral("17.gif")));
    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa_->path());
    QCOMPARE(r.movidos.size(), 48);
    QVERIFY(r.dejados.isEmpty());
    QVERIFY(!QFile::exists(QDir(graficos_).filePath(QStringLiteral("17.gif"))));
    QVERIFY(QFile::exists(QDir(graficos_).filePath(QStringLiteral("49.gif"))));
}

void TstInstalacion::carpetaImposibleDejaTodo() {
    // A plain file of that name: the folder cannot be created.
    crearDibujo(graficos_);
    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa_->path());
    QVERIFY(!r.carpetaCreada);
    QVERIFY(r.movidos.isEmpty());
    QCOMPARE(gifsEn(programa_->path()).size(), 50);
}

void TstInstalacion::nuncaSobrescribe() {
    QDir().mkdir(graficos_);
    const QString origen = programa_->filePath(QStringLiteral("3.gif"));
    const QString destino = QDir(graficos_).filePath(QStringLiteral("3.gif"));
    crearDibujo(destino, 99);
    const QByteArray antes = leer(destino);
    const QByteArray original = leer(origen);
    QVERIFY(antes != original);
    // Neither by the plain rename nor by the copy that follows a failed rename.
    QVERIFY(!MoverArchivo(origen, destino));
    QVERIFY(!MoverArchivo(origen, destino, [](const QString&, const QString&) { return false; }));
    QCOMPARE(leer(destino), antes);
    QCOMPARE(leer(origen), original);
}

void TstInstalacion::otroSistemaCopiaComparaYBorra() {
    // A rename that fails as it does across file systems.
    int intentos = 0;
    const Renombrar entreSistemas = [&intentos](const QString&, const QString&) {
        ++intentos;
        return false;
    };
    const QByteArray nueve = leer(programa_->filePath(QStringLiteral("9.gif")));
    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa_->path(), entreSistemas);
    QCOMPARE(intentos, 49);
    QCOMPARE(r.movidos.size(), 49);
    QCOMPARE(gifsEn(programa_->path()), QStringList{QStringLiteral("pensar.gif")});
    QCOMPARE(gifsEn(graficos_).size(), 49);
    QCOMPARE(leer(QDir(graficos_).filePath(QStringLiteral("9.gif"))), nueve);
    QVERIFY(QDir(graficos_).entryList({QStringLiteral("*.copiando")}).isEmpty());
}

QTEST_GUILESS_MAIN(TstInstalacion)
#include "tst_instalacion.moc"
