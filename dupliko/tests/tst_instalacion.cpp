// Set-up of the picture folder, in temporary program folders holding the
// delivered cards: faults injected through the file operations (a run cut
// at any step, renames that fail as across file systems, a disk that fills,
// a copy that comes out wrong, an original that cannot be removed), then a
// real read-only folder and a real full file system. After every fault no
// card is lost and no card's name holds a wrong picture; a second run then
// leaves exactly the 49 cards in "graficos", byte for byte the delivered ones.

#include "ArchivosDibujos.h"
#include "Dibujos.h"
#include "Entregados.h"
#include "Instalacion.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList gifsEn(const QString& carpeta) {
    return QDir(carpeta).entryList({QStringLiteral("*.gif")}, QDir::Files);
}

QStringList todoEn(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}

// A run killed on the spot: thrown from inside a file operation.
struct Corte {};

// The real operations, with the faults a test asks for.
class OperacionesConFallos : public OperacionesReales {
public:
    int corteTras = -1;           // cut before this operation (0 = the first)
    int corteEnCopia = -1;        // cut half way through this copy (0 = the first)
    bool entreSistemas = false;   // renames between two folders fail
    qint64 espacio = -1;          // bytes the copies may write in all, then "no space"
    bool copiaErronea = false;    // every copy comes out with one byte changed
    bool originalesFijos = false; // files outside "graficos" cannot be removed
    bool graficosFijo = false;    // nothing can be written into "graficos"

    bool CrearCarpeta(const QString& ruta) override {
        Contar();
        return OperacionesReales::CrearCarpeta(ruta);
    }
    bool Renombrar(const QString& origen, const QString& destino) override {
        Contar();
        if (entreSistemas && QFileInfo(origen).path() != QFileInfo(destino).path())
            return false;
        if (EnGraficosFijo(destino))
            return false;
        return OperacionesReales::Renombrar(origen, destino);
    }
    bool Copiar(const QString& origen, const QString& destino) override {
        Contar();
        if (EnGraficosFijo(destino))
            return false;
        QByteArray datos = leer(origen);
        qsizetype cabe = datos.size();
        const bool cortar = copias_++ == corteEnCopia;
        if (cortar)
            cabe /= 2;
        if (espacio >= 0)
            cabe = std::min<qsizetype>(cabe, espacio);
        if (copiaErronea && !datos.isEmpty())
            datos[datos.size() / 2] = char(datos[datos.size() / 2] ^ 0x55);
        QFile salida(destino);
        if (!salida.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        salida.write(datos.left(cabe));
        salida.close();
        if (espacio >= 0)
            espacio -= cabe;
        if (cortar)
            throw Corte{};
        return cabe == datos.size();
    }
    bool Borrar(const QString& ruta) override {
        Contar();
        if (originalesFijos && QFileInfo(ruta).dir().dirName() != QLatin1String("graficos"))
            return false;
        return OperacionesReales::Borrar(ruta);
    }

private:
    bool EnGraficosFijo(const QString& ruta) const {
        return graficosFijo && QFileInfo(ruta).dir().dirName() == QLatin1String("graficos");
    }
    void Contar() {
        if (operaciones_++ == corteTras)
            throw Corte{};
    }
    int operaciones_ = 0;
    int copias_ = 0;
};

using Ajustar = std::function<void(OperacionesConFallos&)>;

const QDir Entregados(QStringLiteral(DUPLIKO_DIBUJOS));

QByteArray entregado(int n) {
    return leer(Entregados.filePath(QStringLiteral("cartas/") + NombreDibujo(n)));
}

// Every card is somewhere, and wherever a card's name is, it holds that card whole.
QString nadaPerdido(const QDir& programa) {
    const QDir graficos(RutaGraficos(programa.path()));
    for (int n = 1; n <= DibujosEntregados; ++n) {
        const QString nombre = NombreDibujo(n);
        const bool junto = QFileInfo::exists(programa.filePath(nombre));
        const bool dentro = QFileInfo::exists(graficos.filePath(nombre));
        if (!junto && !dentro)
            return nombre + QStringLiteral(" lost");
        if (junto && leer(programa.filePath(nombre)) != entregado(n))
            return nombre + QStringLiteral(" changed beside the program");
        if (dentro && leer(graficos.filePath(nombre)) != entregado(n))
            return nombre + QStringLiteral(" wrong in graficos");
    }
    return QString();
}

// The set-up is complete: the 49 delivered cards in "graficos" and nothing
// else there; beside the program only what is not a card.
QString completo(const QDir& programa) {
    const QDir graficos(RutaGraficos(programa.path()));
    QStringList esperados;
    for (int n = 1; n <= DibujosEntregados; ++n)
        esperados << NombreDibujo(n);
    QStringList hay = todoEn(graficos.path());
    esperados.sort();
    hay.sort();
    if (hay != esperados)
        return QStringLiteral("graficos holds: ") + hay.join(u' ');
    for (int n = 1; n <= DibujosEntregados; ++n)
        if (leer(graficos.filePath(NombreDibujo(n))) != entregado(n))
            return NombreDibujo(n) + QStringLiteral(" differs");
    if (gifsEn(programa.path()) != QStringList{QStringLiteral("pensar.gif")})
        return QStringLiteral("beside the program: ") + gifsEn(programa.path()).join(u' ');
    return QString();
}

// Runs a command; its exit status (-1 when it could not start).
int ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(30000))
        return -1;
    return proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
}

// A small file system of its own (tmpfs), mounted at punto; needs root.
QString montar(const QString& punto, const QString& opciones) {
    if (::geteuid() != 0)
        return QStringLiteral("mounting a small file system takes root");
    if (ejecutar(QStringLiteral("mount"),
                 {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), opciones,
                  QStringLiteral("tmpfs"), punto}) != 0)
        return QStringLiteral("mount -t tmpfs failed here (a container without the right)");
    return QString();
}

bool remontar(const QString& punto, const QString& opciones) {
    return ejecutar(QStringLiteral("mount"),
                    {QStringLiteral("-o"), QStringLiteral("remount,") + opciones, punto}) == 0;
}

void desmontar(const QString& punto) {
    ejecutar(QStringLiteral("umount"), {punto});
}

} // namespace

Q_DECLARE_METATYPE(Ajustar)

class TPruebaInstalacion : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fallosYSegundaVez_data();
    void fallosYSegundaVez();
    void faltaUnDibujo();
    void carpetaImposibleDejaTodo();
    void nuncaSobrescribe();
    void carpetaDeSoloLectura();
    void discoLleno();
    void enlacesSeMuevenComoContenido_data();
    void enlacesSeMuevenComoContenido();
    void enlaceDuroDeUnMovimientoCortado();
    void elTableroEncuentraCadaCarta_data();
    void elTableroEncuentraCadaCarta();
    void dosPrimerasVecesALaVez();

private:
    std::unique_ptr<QTemporaryDir> programa_;
    QString graficos_;
};

void TPruebaInstalacion::init() {
    programa_ = std::make_unique<QTemporaryDir>();
    QVERIFY(programa_->isValid());
    graficos_ = programa_->filePath(QStringLiteral("graficos"));
    QVERIFY(CopiarCartas(Entregados, QDir(programa_->path())));
    crearDibujo(programa_->filePath(QStringLiteral("pensar.gif")));
}

void TPruebaInstalacion::fallosYSegundaVez_data() {
    QTest::addColumn<Ajustar>("ajustar");
    // The operations of a run: the folder's creation, then per card a rename;
    // across file systems per card: the failed rename, the copy, the rename of
    // the copy, the removal of the original.
    const auto corte = [](int tras) { return Ajustar([tras](auto& o) { o.corteTras = tras; }); };
    QTest::newRow("cut before the folder is made") << corte(0);
    QTest::newRow("cut right after the folder") << corte(1);
    QTest::newRow("cut after 3 cards") << corte(4);
    QTest::newRow("cut after 13 cards") << corte(14);
    QTest::newRow("cut before the last card") << corte(49);
    const auto entre = [](int tras) {
        return Ajustar([tras](auto& o) {
            o.entreSistemas = true;
            o.corteTras = tras;
        });
    };
    QTest::newRow("other device: cut before the 6th copy is named") << entre(1 + 4 * 5 + 2);
    QTest::newRow("other device: cut before the 6th original goes") << entre(1 + 4 * 5 + 3);
    QTest::newRow("other device: cut half way through a copy") << Ajustar([](auto& o) {
        o.entreSistemas = true;
        o.corteEnCopia = 7;
    });
    QTest::newRow("other device: no space after 200 kB") << Ajustar([](auto& o) {
        o.entreSistemas = true;
        o.espacio = 200 * 1024;
    });
    QTest::newRow("other device: no space at all") << Ajustar([](auto& o) {
        o.entreSistemas = true;
        o.espacio = 0;
    });
    QTest::newRow("other device: copies come out wrong") << Ajustar([](auto& o) {
        o.entreSistemas = true;
        o.copiaErronea = true;
    });
    QTest::newRow("other device: originals cannot be removed") << Ajustar([](auto& o) {
        o.entreSistemas = true;
        o.originalesFijos = true;
    });
}

void TPruebaInstalacion::fallosYSegundaVez() {
    QFETCH(Ajustar, ajustar);
    const QDir programa(programa_->path());
    OperacionesConFallos primera;
    ajustar(primera);
    try {
        PrepararCarpetaDibujos(programa.path(), primera);
    } catch (const Corte&) {
    }
    const QString perdido = nadaPerdido(programa);
    QVERIFY2(perdido.isEmpty(), qPrintable(perdido));

    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa.path());
    const QString falta = completo(programa);
    QVERIFY2(falta.isEmpty(), qPrintable(falta));
    QVERIFY(r.dejados.isEmpty());
}

void TPruebaInstalacion::faltaUnDibujo() {
    QFile::remove(programa_->filePath(QStringLiteral("17.gif")));
    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa_->path());
    QVERIFY(r.carpetaCreada);
    QCOMPARE(r.movidos.size(), 48);
    QVERIFY(r.dejados.isEmpty());
    QVERIFY(!QFile::exists(QDir(graficos_).filePath(QStringLiteral("17.gif"))));
    QCOMPARE(ContarDibujos(graficos_), 16);
}

void TPruebaInstalacion::carpetaImposibleDejaTodo() {
    // A plain file of that name: the folder cannot be created.
    crearDibujo(graficos_);
    const QByteArray antes = leer(graficos_);
    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa_->path());
    QVERIFY(!r.carpetaCreada);
    QVERIFY(r.movidos.isEmpty());
    QCOMPARE(gifsEn(programa_->path()).size(), 50);
    QCOMPARE(leer(graficos_), antes);
    // The board reads the cards where they lie.
    QCOMPARE(ContarDibujos(LugaresTablero(programa_->path(), programa_->path())), 49);
}

void TPruebaInstalacion::nuncaSobrescribe() {
    // Another picture under a card's name, and an empty file under another:
    // the first stays and so does its original; the empty one gives way.
    QDir().mkdir(graficos_);
    const QString otro = QDir(graficos_).filePath(QStringLiteral("3.gif"));
    crearDibujo(otro, 99);
    const QByteArray antes = leer(otro);
    QFile vacio(QDir(graficos_).filePath(QStringLiteral("7.gif")));
    QVERIFY(vacio.open(QIODevice::WriteOnly));
    vacio.close();

    OperacionesConFallos entreSistemas;
    entreSistemas.entreSistemas = true;
    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa_->path(), entreSistemas);
    QCOMPARE(r.dejados, QStringList{QStringLiteral("3.gif")});
    QCOMPARE(leer(otro), antes);
    QCOMPARE(leer(programa_->filePath(QStringLiteral("3.gif"))), entregado(3));
    QCOMPARE(leer(vacio.fileName()), entregado(7));
    QCOMPARE(gifsEn(graficos_).size(), 49);
}

void TPruebaInstalacion::carpetaDeSoloLectura() {
    // Read-only for real: a read-only file system where one can be mounted,
    // else a folder without write permission (which binds all but root).
    const QDir programa(programa_->path());
    const bool montado = montar(programa.path(), QStringLiteral("size=4m")).isEmpty();
    if (montado) {
        QVERIFY(CopiarCartas(Entregados, programa));
        crearDibujo(programa.filePath(QStringLiteral("pensar.gif")));
        QVERIFY(remontar(programa.path(), QStringLiteral("ro")));
    } else if (::geteuid() == 0) {
        QSKIP("root writes through permissions, and no file system could be mounted read-only");
    } else {
        QVERIFY(
            QFile::setPermissions(programa.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const auto volver = qScopeGuard([&] {
        if (montado)
            desmontar(programa.path());
        else
            QFile::setPermissions(programa.path(), QFileDevice::ReadOwner |
                                                       QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);
    });
    const QStringList antes = todoEn(programa.path());

    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa.path());
    QVERIFY(!r.carpetaCreada);
    QCOMPARE(todoEn(programa.path()), antes);
    QCOMPARE(ContarDibujos(LugaresTablero(programa.path(), programa.path())), 49);

    // Writable again, the next run does the move.
    if (montado)
        QVERIFY(remontar(programa.path(), QStringLiteral("rw")));
    else
        QVERIFY(QFile::setPermissions(programa.path(), QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner));
    PrepararCarpetaDibujos(programa.path());
    const QString falta = completo(programa);
    QVERIFY2(falta.isEmpty(), qPrintable(falta));
}

void TPruebaInstalacion::discoLleno() {
    // "graficos" is a file system of its own, too small for the cards: every
    // rename crosses devices, and the copies fill it.
    QVERIFY(QDir().mkdir(graficos_));
    const QString razon = montar(graficos_, QStringLiteral("size=256k"));
    if (!razon.isEmpty())
        QSKIP(qPrintable(razon));
    const auto volver = qScopeGuard([this] { desmontar(graficos_); });

    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa_->path());
    QVERIFY(!r.dejados.isEmpty());
    QVERIFY(!r.movidos.isEmpty());
    const QString perdido = nadaPerdido(QDir(programa_->path()));
    QVERIFY2(perdido.isEmpty(), qPrintable(perdido));
    QDirIterator it(graficos_, QDir::Files | QDir::Hidden);
    while (it.hasNext())
        QVERIFY2(QFileInfo(it.next()).size() > 0, qPrintable(it.filePath()));
    // The board plays with every card, moved or not.
    QCOMPARE(ContarDibujos(LugaresTablero(programa_->path(), programa_->path())), 49);

    // Space freed: the next run finishes.
    QVERIFY(remontar(graficos_, QStringLiteral("size=4m")));
    PrepararCarpetaDibujos(programa_->path());
    const QString falta = completo(QDir(programa_->path()));
    QVERIFY2(falta.isEmpty(), qPrintable(falta));
}

void TPruebaInstalacion::enlacesSeMuevenComoContenido_data() {
    QTest::addColumn<bool>("entreSistemas");
    QTest::newRow("one file system") << false;
    QTest::newRow("other device") << true;
}

void TPruebaInstalacion::enlacesSeMuevenComoContenido() {
    // The cards delivered as relative symbolic links to a folder beside them:
    // renamed as links into "graficos", each would point nowhere.
    QFETCH(bool, entreSistemas);
    QDir programa(programa_->path());
    QVERIFY(programa.mkdir(QStringLiteral("entrega")));
    for (int n = 1; n <= DibujosEntregados; ++n) {
        const QString nombre = NombreDibujo(n);
        QVERIFY(programa.rename(nombre, QStringLiteral("entrega/") + nombre));
        QVERIFY(QFile::link(QStringLiteral("entrega/") + nombre, programa.filePath(nombre)));
    }
    OperacionesConFallos operaciones;
    operaciones.entreSistemas = entreSistemas;
    PrepararCarpetaDibujos(programa.path(), operaciones);
    const QString falta = completo(programa);
    QVERIFY2(falta.isEmpty(), qPrintable(falta));
    for (const QString& nombre : gifsEn(graficos_))
        QVERIFY2(!QFileInfo(QDir(graficos_).filePath(nombre)).isSymLink(), qPrintable(nombre));
    QCOMPARE(ContarDibujos(LugaresTablero(programa.path(), programa.path())), 49);
}

void TPruebaInstalacion::enlaceDuroDeUnMovimientoCortado() {
    // A move across file systems without a rename that refuses to replace
    // links the card into "graficos", then removes its old name: cut between
    // the two, both names are one file.
    const QDir programa(programa_->path());
    QVERIFY(programa.mkdir(QStringLiteral("graficos")));
    for (int n : {1, 2, 30}) {
        const QByteArray de = QFile::encodeName(programa.filePath(NombreDibujo(n)));
        const QByteArray a = QFile::encodeName(QDir(graficos_).filePath(NombreDibujo(n)));
        QCOMPARE(::link(de.constData(), a.constData()), 0);
    }
    const ResultadoInstalacion r = PrepararCarpetaDibujos(programa.path());
    QVERIFY(r.dejados.isEmpty());
    const QString falta = completo(programa);
    QVERIFY2(falta.isEmpty(), qPrintable(falta));

    // A "graficos" that is the program's folder under another name: each card's
    // two names are one entry, and none may go.
    QTemporaryDir otro;
    QVERIFY(CopiarCartas(Entregados, QDir(otro.path())));
    QVERIFY(
        QFile::link(QStringLiteral("."), QDir(otro.path()).filePath(QStringLiteral("graficos"))));
    PrepararCarpetaDibujos(otro.path());
    QCOMPARE(ContarDibujos(otro.path()), 49);
}

void TPruebaInstalacion::elTableroEncuentraCadaCarta_data() {
    QTest::addColumn<Ajustar>("ajustar");
    QTest::addColumn<bool>("graficosVacio"); // an empty "graficos" is there before the run
    const Ajustar fijo = [](auto& o) { o.graficosFijo = true; };
    QTest::newRow("read-only empty graficos") << fijo << true;
    QTest::newRow("graficos made, then read-only") << fijo << false;
    QTest::newRow("cut after 13 cards") << Ajustar([](auto& o) { o.corteTras = 14; }) << false;
    QTest::newRow("other device: full after 200 kB") << Ajustar([](auto& o) {
        o.entreSistemas = true;
        o.espacio = 200 * 1024;
    }) << false;
}

void TPruebaInstalacion::elTableroEncuentraCadaCarta() {
    // A set-up that could not finish leaves cards beside the program; the board
    // still finds all 49, each where it is, and deals the largest game from them.
    QFETCH(Ajustar, ajustar);
    QFETCH(bool, graficosVacio);
    const QDir programa(programa_->path());
    if (graficosVacio)
        QVERIFY(programa.mkdir(QStringLiteral("graficos")));
    OperacionesConFallos operaciones;
    ajustar(operaciones);
    try {
        PrepararCarpetaDibujos(programa.path(), operaciones);
    } catch (const Corte&) {
    }
    QVERIFY(!gifsEn(programa.path())
                 .filter(QRegularExpression(QStringLiteral("^\\d+\\.gif$")))
                 .isEmpty());
    const LugaresDibujos lugares = LugaresTablero(programa.path(), programa.path());
    QCOMPARE(ContarDibujos(lugares), 49);
    for (int n = 1; n <= DibujosEntregados; ++n)
        QCOMPARE(leer(BuscarDibujo(lugares, n)), entregado(n));
}

void TPruebaInstalacion::dosPrimerasVecesALaVez() {
    // Two runs on one program folder at once, copying as across file systems
    // so that they overlap: one does the set-up, the other leaves it to it.
    const QString carpeta = programa_->path();
    std::array<OperacionesConFallos, 2> operaciones;
    std::vector<std::thread> hilos;
    for (OperacionesConFallos& o : operaciones) {
        o.entreSistemas = true;
        hilos.emplace_back([&o, carpeta] { PrepararCarpetaDibujos(carpeta, o); });
    }
    for (std::thread& h : hilos)
        h.join();
    const QString falta = completo(QDir(carpeta));
    QVERIFY2(falta.isEmpty(), qPrintable(falta));
}

QTEST_GUILESS_MAIN(TPruebaInstalacion)
#include "tst_instalacion.moc"
