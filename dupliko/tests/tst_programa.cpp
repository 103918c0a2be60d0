// The real program under a virtual X server: started from a fresh program
// folder holding the delivered pictures, it is clicked on "CONTINUAR"; once
// the players window is up, the first run must have moved the 49 card
// pictures into "graficos" and left "pensar.gif" where it was.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the program, waits (bounded) for the splash window, clicks
// "CONTINUAR" at its place in the window, waits for the players window and
// stops the program. Exit 2 or 3 tells which window never came.
const char* const Guion = R"(
./Dupliko &
programa=$!
trap 'kill $programa 2>/dev/null' EXIT
splash=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dupliko 1.0 - @QUOR$' | head -n 1)
[ -n "$splash" ] || exit 2
sleep 0.5
xdotool mousemove --window "$splash" 192 347 click 1
timeout 20 xdotool search --sync --onlyvisible --name '^Tus datos son$' > /dev/null || exit 3
exit 0
)";

} // namespace

class TstPrograma : public QObject {
    Q_OBJECT
private slots:
    void primeraEjecucionPreparaGraficos();
};

void TstPrograma::primeraEjecucionPreparaGraficos() {
    for (const char* herramienta : {"xvfb-run", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(herramienta))));

    QTemporaryDir carpeta;
    const QDir programa(carpeta.path());
    const QDir dibujos(QStringLiteral(DUPLIKO_DIBUJOS));
    QVERIFY(QFile::copy(QStringLiteral(DUPLIKO_PROGRAMA), programa.filePath(QStringLiteral("Dupliko"))));
    QVERIFY(QFile::copy(dibujos.filePath(QStringLiteral("pensar.gif")),
                        programa.filePath(QStringLiteral("pensar.gif"))));
    for (int n = 1; n <= 49; ++n) {
        const QString nombre = QString::number(n) + QStringLiteral(".gif");
        QVERIFY(QFile::copy(dibujos.filePath(QStringLiteral("cartas/") + nombre), programa.filePath(nombre)));
    }

    QProcess xvfb;
    xvfb.setWorkingDirectory(carpeta.path());
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program draws on the X server
    xvfb.setProcessEnvironment(entorno);
    xvfb.setProcessChannelMode(QProcess::MergedChannels);
    xvfb.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"),
                                            QStringLiteral("-screen 0 1280x1024x24"),
                                            QStringLiteral("sh"), QStringLiteral("-c"),
                                            QString::fromLatin1(Guion)});
    QVERIFY(xvfb.waitForStarted(10000));
    if (!xvfb.waitForFinished(90000)) {
        xvfb.kill();
        xvfb.waitForFinished(5000);
        QFAIL("the program did not reach the players window in time");
    }
    QVERIFY2(xvfb.exitStatus() == QProcess::NormalExit && xvfb.exitCode() == 0,
             qPrintable(QStringLiteral("exit %1: %2").arg(xvfb.exitCode()).arg(QString::fromLocal8Bit(xvfb.readAll()))));

    const QDir graficos(programa.filePath(QStringLiteral("graficos")));
    QVERIFY(graficos.exists());
    const QStringList movidos = graficos.entryList({QStringLiteral("*.gif")}, QDir::Files);
    QCOMPARE(movidos.size(), 49);
    QVERIFY(movidos.contains(QStringLiteral("1.gif")) && movidos.contains(QStringLiteral("49.gif")));
    QCOMPARE(programa.entryList({QStringLiteral("*.gif")}, QDir::Files), QStringList{QStringLiteral("pensar.gif")});
}

QTEST_GUILESS_MAIN(TstPrograma)
#include "tst_programa.moc"
