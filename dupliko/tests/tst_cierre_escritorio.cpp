// The real program on a real desktop (Xvfb with openbox): whichever window
// is the one on the screen, another program destroying it (not a close
// request, XDestroyWindow) ends the game; it never goes on with no window.
#include "Disenos.h"
#include "Entregados.h"
#include "Escritorio.h"
#include "Twips.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The titles do double duty: each is a row's value in the test data and the key by which its
// window is found on the screen.
const QString TituloInicio = QStringLiteral("Dupliko 1.0 - @QUOR");
const QString TituloJugadores = QStringLiteral("Tus datos son");

} // namespace

class TPruebaCierreEscritorio : public QObject {
    Q_OBJECT

    std::unique_ptr<TEscritorio> escritorio_;
    QTemporaryDir carpeta_;

private slots:
    void initTestCase() {
        QVERIFY(carpeta_.isValid());
        QVERIFY(CopiarProgramaEntregado(QStringLiteral(DUPLIKO_PROGRAMA),
                                        QDir(QStringLiteral(DUPLIKO_DIBUJOS)),
                                        QDir(carpeta_.path())));
        escritorio_ = std::make_unique<TEscritorio>();
        QVERIFY2(escritorio_->Listo(), qPrintable(escritorio_->Error()));
    }
    // Members are destroyed in reverse order, so without this reset the folder would be removed
    // while the desktop still existed.
    void cleanupTestCase() { escritorio_.reset(); }

    void ventanaDestruida_data() {
        QTest::addColumn<QString>("ventana");
        QTest::newRow("the splash window") << TituloInicio;
        QTest::newRow("the players window") << TituloJugadores;
    }
    void ventanaDestruida() {
        QFETCH(QString, ventana);
        TEscritorio& e = *escritorio_;
        QProcess* programa = e.Lanzar(QDir(carpeta_.path()).filePath(QStringLiteral("Dupliko")), {},
                                      carpeta_.path());
        const auto inicio = e.EsperarVentana(TituloInicio);
        QVERIFY(inicio);
        std::optional<TVentanaX> objetivo = inicio;
        if (ventana == TituloJugadores) {
            // The design gives the button relative to its window; adding the frame's top left
            // corner turns that into a point on the screen.
            e.Clic(RectPixeles(Diseno::Form5::Command1)
                       .translated(inicio->Marco.topLeft())
                       .center()); // "CONTINUAR"
            objetivo = e.EsperarVentana(TituloJugadores);
            QVERIFY(objetivo);
        }
        QProcess destruir;
        // xdotool picks its display from the environment, so it needs the one of this desktop.
        destruir.setProcessEnvironment(e.Entorno());
        destruir.start(QStringLiteral("xdotool"), {QStringLiteral("windowclose"), objetivo->Id});
        QVERIFY(destruir.waitForFinished(10000));
        QCOMPARE(destruir.exitCode(), 0);
        // The result is kept rather than checked at once: a failed check returns from the
        // function, and the process must be killed first.
        const bool terminado = programa->waitForFinished(20000);
        if (!terminado) {
            programa->kill();
            programa->waitForFinished(5000);
        }
        QVERIFY2(terminado, "the program lived on without its window");
        // A crash also ends the process, so ending is not enough; the exit code means something
        // only after a normal exit.
        QCOMPARE(programa->exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TPruebaCierreEscritorio)
#include "tst_cierre_escritorio.moc"
