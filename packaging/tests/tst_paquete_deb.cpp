// The Debian packages, built with CPack from this build tree into a
// temporary folder: lintian's verdict, their control fields, which files
// each one holds, the hardening of the programs, the command line without a
// display, both games started from the unpacked packages on a private
// desktop from a folder that has nothing to do with the games, and, when
// asked (JUEGOS_INSTALAR_PAQUETES=1, as root), each package installed and
// purged with apt-get.

#include "Escritorio.h"
#include "Paquete.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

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

struct Salidas {
    int codigo = -1;
    QString salida;
    QString error;
};

// Runs a program with no display of any kind and Qt left to choose its
// platform, as from a terminal without X; standard output and error apart.
Salidas sinPantalla(const QString& programa, const QStringList& argumentos) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        entorno.remove(QString::fromLatin1(variable));
    QProcess proceso;
    proceso.setProcessEnvironment(entorno);
    proceso.setWorkingDirectory(QDir::tempPath());
    proceso.start(programa, argumentos);
    Salidas s;
    if (!proceso.waitForFinished(30000)) {
        proceso.kill();
        proceso.waitForFinished(5000);
        s.error = QStringLiteral("(out of time)");
        return s;
    }
    s.codigo = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
    s.salida = QString::fromLocal8Bit(proceso.readAllStandardOutput());
    s.error = QString::fromLocal8Bit(proceso.readAllStandardError());
    return s;
}

// Distinct colours in a part of a picture.
int colores(const QImage& imagen, QRect parte) {
    QSet<QRgb> vistos;
    const QImage trozo = imagen.copy(parte);
    for (int y = 0; y < trozo.height(); ++y)
        for (int x = 0; x < trozo.width(); ++x)
            vistos.insert(trozo.pixel(x, y));
    return int(vistos.size());
}

// From the splash window to a dealt board: the splash shows its picture;
// "CONTINUAR" opens the players window; one player named Ana, "ACEPTAR",
// "12 PAREJAS": the board deals (the players window closes) and no message
// box complains about missing pictures.
void jugarDupliko(TEscritorio& escritorio, const QProcess& proceso) {
    const auto splash = escritorio.EsperarVentana(QStringLiteral("Dupliko 1.0 - @QUOR"), 20000);
    QVERIFY2(splash, "the splash window did not appear");
    // The picture pane lies at 40, 32 (600, 480 twips) and is 305 x 137
    // pixels: with "pensar.gif" found it holds a drawing, not one flat colour.
    // Looked at until it does, or for 10 s.
    const QRect pane(splash->Marco.topLeft() + QPoint(40, 32), QSize(305, 137));
    int dibujo = 0;
    for (QDeadlineTimer limite(10000); dibujo <= 8 && !limite.hasExpired();) {
        dibujo = colores(escritorio.Captura(), pane);
        if (dibujo <= 8)
            escritorio.Esperar(100);
    }
    QVERIFY2(dibujo > 8,
             qPrintable(QStringLiteral("the splash picture is missing (%1 colours)").arg(dibujo)));

    // Each click is followed by a wait for the window it opens, but for the
    // name box, which must have the focus before the name is typed.
    escritorio.Clic(*splash, {192, 347}); // CONTINUAR
    const auto datos = escritorio.EsperarVentana(QStringLiteral("Tus datos son"), 20000);
    QVERIFY2(datos, "the players window did not appear");
    const QImage antes = escritorio.CapturaQuieta(datos->Marco).copy(datos->Marco);
    escritorio.Clic(*datos, {220, 76}); // 1 jugador: the name box takes the focus
    QVERIFY2(!escritorio.EsperarCambio(datos->Marco, antes).isNull(), "the name box did not open");
    escritorio.Escribir(QStringLiteral("Ana"));
    escritorio.Clic(*datos, {220, 232}); // ACEPTAR
    const auto parejas =
        escritorio.EsperarVentana(QStringLiteral("Selecciona el número de parejas"), 20000);
    QVERIFY2(parejas, "the pair-count window did not appear");
    escritorio.Clic(*parejas, {144, 208}); // 12 PAREJAS

    // The board (the splash window's title, most of the screen wide) or the
    // box that says the pictures are missing, whichever comes.
    bool tablero = false;
    bool caja = false;
    escritorio.EsperarQue(
        [&] {
            for (const TVentanaX& v : escritorio.Ventanas()) {
                tablero = tablero || (v.Titulo == splash->Titulo &&
                                      v.Marco.width() > 2 * splash->Marco.width());
                caja = caja || v.Titulo == QStringLiteral("BRINDOL");
            }
            return tablero || caja || proceso.state() != QProcess::Running;
        },
        20000);
    QVERIFY2(!caja, "a message box came up instead of the board (pictures not found)");
    QVERIFY2(proceso.state() == QProcess::Running, "the program ended instead of dealing");
    QVERIFY2(tablero, "the board did not deal");
    QVERIFY2(escritorio.EsperarSinVentana(QStringLiteral("Tus datos son")),
             "the players window is still open beside the board");
}

Resultado aptGet(const QStringList& argumentos) {
    return ejecutar(QStringLiteral("env"),
                    QStringList{QStringLiteral("DEBIAN_FRONTEND=noninteractive"),
                                QStringLiteral("apt-get"), QStringLiteral("-y"),
                                QStringLiteral("-q"), QStringLiteral("--no-install-recommends"),
                                QStringLiteral("-o"), QStringLiteral("DPkg::Lock::Timeout=300")} +
                        argumentos,
                    500);
}

} // namespace

class TPruebaPaqueteDeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void campos_data();
    void campos();
    void contenido_data();
    void contenido();
    void programasEndurecidos_data();
    void programasEndurecidos();
    void fortificadoAlCompilar();
    void lineaDeOrdenesSinPantalla_data();
    void lineaDeOrdenesSinPantalla();
    void arrancaDesdeOtraCarpeta_data();
    void arrancaDesdeOtraCarpeta();
    void instalaYQuitaCadaPaquete_data();
    void instalaYQuitaCadaPaquete();
    void lintianSinErroresNiAvisos();
    void cleanupTestCase();

private:
    QString usr(const QString& relativa) const {
        return QDir(raiz_.path()).filePath(QStringLiteral("usr/") + relativa);
    }
    QString campo(const QString& paquete, const QString& nombre) const;

    QTemporaryDir salida_;
    QTemporaryDir raiz_;               // all packages unpacked together, as installed
    QMap<QString, QString> debs_;      // package -> its .deb file
    QMap<QString, QStringList> lleva_; // package -> the files it holds
    QProcess lintian_;                 // runs while the other checks do
};

void TPruebaPaqueteDeb::initTestCase() {
    for (const char* herramienta : {"dpkg-deb", "dpkg-shlibdeps", "lintian", "readelf"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty(),
                 herramienta);
    const Resultado r = ejecutar(
        QStringLiteral(JUEGOS_CPACK),
        {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
         QStringLiteral(JUEGOS_BUILD "/CPackConfig.cmake"), QStringLiteral("-B"), salida_.path()},
        300);
    QVERIFY2(r.terminado && r.codigo == 0, qPrintable(r.salida));
    const QStringList debs = QDir(salida_.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), Paquetes.size());
    for (const QString& deb : debs) {
        const QString ruta = QDir(salida_.path()).filePath(deb);
        const QString paquete = deb.section(u'_', 0, 0);
        QVERIFY2(Paquetes.contains(paquete), qPrintable(deb));
        debs_[paquete] = ruta;
        QTemporaryDir solo;
        for (const QString& destino : {solo.path(), raiz_.path()}) {
            const Resultado x =
                ejecutar(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), ruta, destino});
            QVERIFY2(x.terminado && x.codigo == 0, qPrintable(x.salida));
        }
        lleva_[paquete] = arbol(solo.path());
    }
    // lintian takes longer than every other check together; it reads the
    // packages meanwhile and is judged last.
    lintian_.setProcessChannelMode(QProcess::MergedChannels);
    lintian_.setWorkingDirectory(QDir::tempPath());
    lintian_.start(QStringLiteral("lintian"),
                   QStringList{QStringLiteral("--fail-on"), QStringLiteral("error,warning")} +
                       debs_.values());
}

void TPruebaPaqueteDeb::cleanupTestCase() {
    if (lintian_.state() != QProcess::NotRunning) {
        lintian_.kill();
        lintian_.waitForFinished(5000);
    }
}

QString TPruebaPaqueteDeb::campo(const QString& paquete, const QString& nombre) const {
    return ejecutar(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), debs_[paquete], nombre}, 30)
        .salida.trimmed();
}

void TPruebaPaqueteDeb::lintianSinErroresNiAvisos() {
    // One run for all packages; every error and warning line names its tag.
    const bool termino =
        lintian_.state() == QProcess::NotRunning || lintian_.waitForFinished(400 * 1000);
    const QString salida = QString::fromLocal8Bit(lintian_.readAll());
    QVERIFY2(termino && lintian_.error() != QProcess::FailedToStart &&
                 lintian_.exitStatus() == QProcess::NormalExit,
             qPrintable(salida + lintian_.errorString()));
    const QStringList lineas = salida.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& linea : lineas)
        QVERIFY2(!linea.startsWith(QStringLiteral("E: ")) &&
                     !linea.startsWith(QStringLiteral("W: ")),
                 qPrintable(salida));
    QVERIFY2(lintian_.exitCode() == 0, qPrintable(salida));
}

void TPruebaPaqueteDeb::campos_data() {
    QTest::addColumn<QString>("paquete");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("contiene");
    for (const QString& paquete : Paquetes) {
        const QByteArray p = paquete.toUtf8();
        QTest::newRow(p + " name") << paquete << QStringLiteral("Package") << paquete;
        QTest::newRow(p + " version")
            << paquete << QStringLiteral("Version") << QStringLiteral("1.0");
        QTest::newRow(p + " section")
            << paquete << QStringLiteral("Section") << QStringLiteral("games");
        QTest::newRow(p + " priority")
            << paquete << QStringLiteral("Priority") << QStringLiteral("optional");
    }
    QTest::newRow("vendrilo font") << QStringLiteral("vendrilo") << QStringLiteral("Depends")
                                   << QStringLiteral("fonts-comic-neue");
    // Found by dpkg-shlibdeps from the programs themselves.
    for (const QString& juego : {QStringLiteral("vendrilo"), QStringLiteral("dupliko")}) {
        const QByteArray j = juego.toUtf8();
        QTest::newRow(j + " Qt widgets")
            << juego << QStringLiteral("Depends") << QStringLiteral("libqt6widgets6 (>=");
        QTest::newRow(j + " C library")
            << juego << QStringLiteral("Depends") << QStringLiteral("libc6 (>=");
    }
    QTest::newRow("dupliko pictures") << QStringLiteral("dupliko") << QStringLiteral("Depends")
                                      << QStringLiteral("dupliko-data (= 1.0)");
    QTest::newRow("pictures for all") << QStringLiteral("dupliko-data")
                                      << QStringLiteral("Architecture") << QStringLiteral("all");
}

void TPruebaPaqueteDeb::campos() {
    QFETCH(QString, paquete);
    QFETCH(QString, nombre);
    QFETCH(QString, contiene);
    const QString valor = campo(paquete, nombre);
    QVERIFY2(valor.contains(contiene), qPrintable(nombre + QStringLiteral(": ") + valor));
}

void TPruebaPaqueteDeb::contenido_data() {
    QTest::addColumn<QString>("paquete");
    for (const QString& paquete : Paquetes)
        QTest::newRow(qPrintable(paquete)) << paquete;
}

void TPruebaPaqueteDeb::contenido() {
    QFETCH(QString, paquete);
    const QStringList archivos = lleva_[paquete];
    for (const QString& archivo : archivosImprescindibles(paquete))
        QVERIFY2(archivos.contains(QStringLiteral("usr/") + archivo), qPrintable(archivo));
    if (paquete == QStringLiteral("dupliko-data"))
        for (int n = 1; n <= 49; ++n)
            QVERIFY(archivos.contains(
                QStringLiteral("usr/share/games/dupliko/graficos/%1.gif").arg(n)));

    const QString doc = QStringLiteral("usr/share/doc/%1/").arg(paquete);
    for (const QString& archivo : archivos) {
        QVERIFY2(archivo.startsWith(QStringLiteral("usr/")), qPrintable(archivo));
        // The copyright file covers the licences: nothing else of that kind.
        if (archivo.startsWith(QStringLiteral("usr/share/doc/")))
            QVERIFY2(archivo == doc + QStringLiteral("copyright") ||
                         archivo == doc + QStringLiteral("changelog.gz"),
                     qPrintable(archivo));
        // No file belongs to two packages.
        for (const QString& otro : Paquetes)
            if (otro != paquete)
                QVERIFY2(!lleva_[otro].contains(archivo), qPrintable(archivo + u' ' + otro));
    }
}

void TPruebaPaqueteDeb::programasEndurecidos_data() {
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("opcion"); // what readelf shows
    QTest::addColumn<QString>("contiene");
    for (const QString& programa : {QStringLiteral("vendrilo"), QStringLiteral("dupliko")}) {
        const QByteArray p = programa.toUtf8();
        QTest::newRow(p + " PIE") << programa << QStringLiteral("-d")
                                  << QStringLiteral("Flags: NOW PIE");
        QTest::newRow(p + " bind now")
            << programa << QStringLiteral("-d") << QStringLiteral("(FLAGS)              BIND_NOW");
        QTest::newRow(p + " relro")
            << programa << QStringLiteral("-l") << QStringLiteral("GNU_RELRO");
        QTest::newRow(p + " stack protector")
            << programa << QStringLiteral("--dyn-syms") << QStringLiteral("__stack_chk_fail");
    }
}

void TPruebaPaqueteDeb::programasEndurecidos() {
    QFETCH(QString, programa);
    QFETCH(QString, opcion);
    QFETCH(QString, contiene);
    const QString ruta = usr(QStringLiteral("games/") + programa);
    const auto leer = [&](const QString& que) {
        return ejecutar(QStringLiteral("readelf"), {QStringLiteral("-W"), que, ruta}, 30).salida;
    };
    const QString hallado = leer(opcion);
#ifdef JUEGOS_ENDURECIDO
    QVERIFY2(hallado.contains(contiene), qPrintable(hallado.left(4000)));
#else
    Q_UNUSED(contiene);
#endif
    // Stripped as Debian strips (no symbol table, no .comment and .note),
    // and no search path of its own for libraries.
    const QString secciones = leer(QStringLiteral("-S"));
    QVERIFY2(secciones.contains(QStringLiteral(" .text ")), qPrintable(secciones));
    for (const char* seccion : {" .symtab ", " .debug_info ", " .comment ", " .note "})
        QVERIFY2(!secciones.contains(QString::fromLatin1(seccion)), seccion);
    const QString dinamica = leer(QStringLiteral("-d"));
    QVERIFY2(!dinamica.contains(QStringLiteral("RUNPATH")) &&
                 !dinamica.contains(QStringLiteral("RPATH")),
             qPrintable(dinamica));
#ifndef JUEGOS_ENDURECIDO
    QSKIP("built without JUEGOS_HARDEN: stripping checked, hardening not");
#endif
}

void TPruebaPaqueteDeb::fortificadoAlCompilar() {
#ifndef JUEGOS_ENDURECIDO
    QSKIP("built without JUEGOS_HARDEN");
#endif
    // The programs call no function that _FORTIFY_SOURCE replaces, so their
    // symbols cannot show it: every source of both games is compiled with it.
    QFile comandos(QStringLiteral(JUEGOS_BUILD "/compile_commands.json"));
    QVERIFY(comandos.open(QIODevice::ReadOnly));
    const QJsonArray entradas = QJsonDocument::fromJson(comandos.readAll()).array();
    int vistas = 0;
    for (const auto& valor : entradas) {
        const QJsonObject entrada = valor.toObject();
        const QString archivo = entrada[QStringLiteral("file")].toString();
        if (!archivo.contains(QStringLiteral("/vendrilo/")) &&
            !archivo.contains(QStringLiteral("/dupliko/")))
            continue;
        const QString orden = entrada[QStringLiteral("command")].toString();
        for (const QString& bandera :
             {QStringLiteral("-D_FORTIFY_SOURCE=2"), QStringLiteral("-fstack-protector-strong")})
            QVERIFY2(orden.contains(bandera), qPrintable(archivo + u' ' + bandera));
        ++vistas;
    }
    QVERIFY(vistas > 20);
}

void TPruebaPaqueteDeb::lineaDeOrdenesSinPantalla_data() {
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("salida"); // expected in standard output; empty: none at all
    QTest::addColumn<QString>("error");  // expected in standard error; empty: none at all
    for (const QString& programa : {QStringLiteral("vendrilo"), QStringLiteral("dupliko")}) {
        const QByteArray p = programa.toUtf8();
        const QString version = programa + QStringLiteral(" 1.0.0.0\n");
        const QString uso = QStringLiteral("Uso: %1 [opciones]").arg(programa);
        QTest::newRow(p + " --help")
            << programa << QStringList{QStringLiteral("--help")} << 0 << uso << QString();
        QTest::newRow(p + " -h") << programa << QStringList{QStringLiteral("-h")} << 0 << uso
                                 << QString();
        QTest::newRow(p + " --version")
            << programa << QStringList{QStringLiteral("--version")} << 0 << version << QString();
        // Qt's own options still pass, with their values.
        QTest::newRow(p + " Qt options and -v")
            << programa
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                           QStringLiteral("--platform=xcb"), QStringLiteral("-reverse"),
                           QStringLiteral("-v")}
            << 0 << version << QString();
        QTest::newRow(p + " unknown option")
            << programa << QStringList{QStringLiteral("--nivel=3")} << 1 << QString()
            << QStringLiteral("%1: opción desconocida «--nivel»").arg(programa);
        QTest::newRow(p + " unknown before --help")
            << programa << QStringList{QStringLiteral("-x"), QStringLiteral("--help")} << 1
            << QString() << QStringLiteral("opción desconocida «-x»");
        QTest::newRow(p + " argument")
            << programa << QStringList{QStringLiteral("partida.txt")} << 1 << QString()
            << QStringLiteral("argumento inesperado «partida.txt»");
    }
}

void TPruebaPaqueteDeb::lineaDeOrdenesSinPantalla() {
    QFETCH(QString, programa);
    QFETCH(QStringList, argumentos);
    QFETCH(int, codigo);
    QFETCH(QString, salida);
    QFETCH(QString, error);
    const Salidas s = sinPantalla(usr(QStringLiteral("games/") + programa), argumentos);
    const QString todo = s.salida + QStringLiteral("\n--- stderr:\n") + s.error;
    QVERIFY2(s.codigo == codigo, qPrintable(todo));
    QVERIFY2(salida.isEmpty() ? s.salida.isEmpty() : s.salida.contains(salida), qPrintable(todo));
    QVERIFY2(error.isEmpty() ? s.error.isEmpty() : s.error.contains(error), qPrintable(todo));
    if (!error.isEmpty()) // a wrong option points at the help
        QVERIFY(s.error.contains(QStringLiteral("%1 --help").arg(programa)));
}

void TPruebaPaqueteDeb::arrancaDesdeOtraCarpeta_data() {
    QTest::addColumn<QString>("juego");
    QTest::newRow("Vendrilo") << QStringLiteral("vendrilo");
    QTest::newRow("Dupliko") << QStringLiteral("dupliko");
}

void TPruebaPaqueteDeb::arrancaDesdeOtraCarpeta() {
    QFETCH(QString, juego);
    const QStringList antes = arbol(raiz_.path());
    QTemporaryDir otra;
    const QString programa = usr(QStringLiteral("games/") + juego);
    QVERIFY2(QFileInfo(programa).isExecutable(), qPrintable(programa));

    {
        // The game ends with the desktop.
        TEscritorio escritorio;
        QVERIFY2(escritorio.Listo(), qPrintable(escritorio.Error()));
        QProcess* proceso = escritorio.Lanzar(programa, {}, otra.path());
        if (juego == QStringLiteral("vendrilo"))
            QVERIFY2(escritorio.EsperarVentana(QStringLiteral("Juego TOLVARA"), 20000),
                     "the window did not appear");
        else
            jugarDupliko(escritorio, *proceso);
        if (QTest::currentTestFailed())
            return;
    }

    // An installed copy writes nothing into its own tree, nor into the
    // folder it was started from.
    QCOMPARE(arbol(raiz_.path()), antes);
    QVERIFY(arbol(otra.path()).isEmpty());
}

void TPruebaPaqueteDeb::instalaYQuitaCadaPaquete_data() {
    QTest::addColumn<QStringList>("paquetes"); // installed together, the first one asked for
    QTest::newRow("vendrilo") << QStringList{QStringLiteral("vendrilo")};
    QTest::newRow("dupliko") << QStringList{QStringLiteral("dupliko"),
                                            QStringLiteral("dupliko-data")};
}

void TPruebaPaqueteDeb::instalaYQuitaCadaPaquete() {
    QFETCH(QStringList, paquetes);
    // Installing changes the machine the tests run on: only when asked (CI
    // asks), never by default, not even as root.
    if (qEnvironmentVariable("JUEGOS_INSTALAR_PAQUETES") != QStringLiteral("1"))
        QSKIP("installing the packages on this machine only with JUEGOS_INSTALAR_PAQUETES=1 "
              "(as root); the unpacked packages were checked above");
    if (::geteuid() != 0)
        QFAIL("JUEGOS_INSTALAR_PAQUETES=1 asks to install the packages, which needs root");
    if (QStandardPaths::findExecutable(QStringLiteral("apt-get")).isEmpty())
        QSKIP("no apt-get on this machine");
    for (const QString& paquete : Paquetes) {
        const Resultado estado =
            ejecutar(QStringLiteral("dpkg-query"),
                     {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), paquete}, 30);
        if (estado.salida.contains(QStringLiteral("installed")))
            QSKIP(qPrintable(paquete + QStringLiteral(" is installed on this machine already; "
                                                      "the test leaves it alone")));
    }

    QStringList archivos;
    for (const QString& paquete : paquetes)
        archivos << debs_[paquete];
    const Resultado instalar = aptGet(QStringList{QStringLiteral("install")} + archivos);
    QVERIFY2(instalar.terminado && instalar.codigo == 0, qPrintable(instalar.salida));

    // Only the packages asked for came in, and everything they hold is in place.
    QStringList instalados;
    for (const QString& paquete : paquetes) {
        const Resultado lista =
            ejecutar(QStringLiteral("dpkg"), {QStringLiteral("-L"), paquete}, 30);
        QVERIFY2(lista.codigo == 0, qPrintable(lista.salida));
        for (const QString& ruta : lista.salida.split(u'\n', Qt::SkipEmptyParts))
            if (QFileInfo(ruta).isFile())
                instalados << ruta;
    }
    for (const QString& paquete : paquetes)
        for (const QString& archivo : archivosImprescindibles(paquete))
            QVERIFY2(instalados.contains(QStringLiteral("/usr/") + archivo), qPrintable(archivo));
    for (const QString& otro : Paquetes)
        if (!paquetes.contains(otro))
            QVERIFY(!ejecutar(QStringLiteral("dpkg-query"),
                              {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), otro}, 30)
                         .salida.contains(QStringLiteral(" installed")));

    const Resultado quitar = aptGet(QStringList{QStringLiteral("purge")} + paquetes);
    QVERIFY2(quitar.terminado && quitar.codigo == 0, qPrintable(quitar.salida));
    for (const QString& ruta : instalados)
        QVERIFY2(!QFileInfo::exists(ruta), qPrintable(ruta));
    for (const QString& carpeta :
         {QStringLiteral("/usr/share/games/dupliko"), QStringLiteral("/usr/share/doc/vendrilo"),
          QStringLiteral("/usr/share/doc/dupliko"), QStringLiteral("/usr/share/doc/dupliko-data")})
        QVERIFY2(!QFileInfo::exists(carpeta), qPrintable(carpeta));
}

QTEST_GUILESS_MAIN(TPruebaPaqueteDeb)
#include "tst_paquete_deb.moc"
