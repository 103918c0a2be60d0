// The real program on the compositors of GNOME (mutter) and KDE (KWin), each
// nested in a private X server, as a Wayland program and through XWayland: a
// whole game at level 1 played with real keys, the compositor asked to
// maximise the fixed-size window (its key and a double click on the title
// bar), then asked to close it, which the leave question answers. The boxes
// are seen as a screen reader sees them; the program ends by itself, with no
// Wayland protocol error on its standard error.
#include "BusAccesible.h"
#include "Compositores.h"
#include "PantallaTolvara.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <memory>
#include <optional>

using namespace pantalla_tolvara;

namespace {

const QString Pregunta = QStringLiteral("Confirm");

} // namespace

class TPruebaCompositoresTolvara : public QObject {
    Q_OBJECT

    std::unique_ptr<TEscritorioWayland> escritorio_;
    std::unique_ptr<TBusAccesible> bus_;
    std::unique_ptr<QProcess> programa_;
    QPoint cliente_;

    TEscritorioWayland& E() { return *escritorio_; }

    QColor Turno() {
        return E().Captura(QRect(cliente_ + QPoint(52, 84), QSize(1, 1))).pixelColor(0, 0);
    }
    // The board on the compositor's screen, wherever the compositor put it,
    // once it stands still (the same place on two looks in a row).
    bool BuscarTablero() {
        std::optional<QPoint> anterior;
        return E().EsperarQue([&] {
            const auto cliente = BuscarCliente(E().Captura(), E().PantallaCompositor());
            const bool quieto = cliente && cliente == anterior;
            anterior = cliente;
            if (quieto)
                cliente_ = *cliente;
            return quieto;
        });
    }
    // Whether a box of the game is listed; `activa` only once it has the keyboard.
    bool HayCaja(bool activa) {
        for (const TVentanaAccesible& v : bus_->Ventanas())
            if (v.Nombre == Caja && (v.Activa || !activa))
                return true;
        return false;
    }

public:
    // A whole game takes a few minutes on a busy machine, near Qt Test's
    // five minutes for one row; its watchdog reads the limit when the tests
    // start, after this.
    TPruebaCompositoresTolvara() { qputenv("QTEST_FUNCTION_TIMEOUT", "900000"); }

private slots:
    void cleanup() {
        if (escritorio_)
            E().GuardarSiFalla();
        if (programa_ && QTest::currentTestFailed())
            qInfo("the program's standard error:\n%s", programa_->readAllStandardError().data());
        if (programa_ && programa_->state() != QProcess::NotRunning) {
            programa_->kill();
            programa_->waitForFinished(5000);
        }
        programa_.reset();
        bus_.reset();
        escritorio_.reset();
    }

    void partidaEntera_data() {
        QTest::addColumn<QString>("compositor");
        QTest::addColumn<bool>("xwayland");
        for (const char* compositor : {"mutter", "kwin"}) {
            QTest::addRow("%s-wayland", compositor) << QString::fromLatin1(compositor) << false;
            QTest::addRow("%s-xwayland", compositor) << QString::fromLatin1(compositor) << true;
        }
    }
    void partidaEntera() {
        QFETCH(QString, compositor);
        QFETCH(bool, xwayland);
        QElapsedTimer reloj;
        reloj.start();
        escritorio_ = EscritorioDe(compositor, xwayland);
        QVERIFY2(E().Listo(), qPrintable(E().Error()));
        bus_ = std::make_unique<TBusAccesible>(E().Pantalla());
        QVERIFY2(bus_->Listo(), qPrintable(bus_->Error()));
        QProcessEnvironment entorno = bus_->Entorno(E().EntornoSesion());
        if (xwayland)
            entorno.insert(QStringLiteral("DISPLAY"), E().PantallaXWayland());
        else
            entorno.remove(QStringLiteral("DISPLAY"));
        programa_ = std::make_unique<QProcess>();
        programa_->setProcessEnvironment(entorno);
        programa_->setWorkingDirectory(QDir::tempPath());
        programa_->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        programa_->start(QStringLiteral(TOLVARA_PROGRAMA));
        QVERIFY(programa_->waitForStarted());

        QVERIFY2(bus_->EsperarActiva(Principal), "the window did not get the keyboard");
        QVERIFY2(BuscarTablero(), "the board did not show on the compositor's screen");
        QCOMPARE(E().VentanasXWayland().isEmpty(), !xwayland);
        E().Clic(cliente_ + QPoint(20, 170)); // the background picture
        ApartarPuntero(E());
        E().Tecla("F2");
        QVERIFY(E().EsperarQue([&] { return Parecido(Turno(), Verde); }));

        // The user plays the rightmost pit that has seeds, trying from pit 6
        // down: going round the row in turn can keep a few seeds going round
        // for ever. Every key that plays brings a box: a pit refused, the
        // machine's notice (one after another while the user has no seeds),
        // or the end; Enter closes it. The screen tells when a box has come
        // or gone, and the turn square what is open: a box while it is navy
        // or red.
        const QRect zona = E().PantallaCompositor();
        int cifra = 6;
        int avisos = 0;
        const auto cambio = [&](const QImage& antes) {
            return !E().EsperarCambio(zona, antes, 200).isNull();
        };
        for (QDeadlineTimer fin(300000);;) {
            QVERIFY2(!fin.hasExpired(), "the game did not end");
            if (Parecido(Turno(), Rojo))
                break;
            if (Parecido(Turno(), Verde)) {
                const QImage antes = E().Captura(zona);
                E().Tecla(QString::number(cifra));
                QVERIFY2(cambio(antes), "no box after a move");
                // Refused: the next pit to the left; played: pit 6 next time.
                cifra = Parecido(Turno(), Verde) ? (cifra + 4) % 6 + 1 : 6;
                if (Parecido(Turno(), Rojo))
                    break;
            }
            avisos += Parecido(Turno(), Azul) ? 1 : 0;
            const QImage antes = E().Captura(zona);
            E().Tecla("Return");
            QVERIFY2(cambio(antes), "a box did not close");
        }
        QVERIFY2(E().EsperarQue([&] { return HayCaja(true); }), "no box at the end of the game");
        // The end: its box, with the board red behind it.
        E().Guardar(E().CapturaQuieta(zona),
                    QStringLiteral("compositor-%1-vendrilo-fin").arg(QTest::currentDataTag()));
        E().Tecla("Return");
        QVERIFY(E().EsperarQue([&] { return !HayCaja(false); }));
        QVERIFY2(bus_->EsperarActiva(Principal), "the window did not get the keyboard back");

        // Maximise asked for, by the compositor's key and from the title bar
        // above the menu bar: the window stays as it is, and the game goes on.
        E().Tecla(AtajoMaximizar(compositor));
        const QPoint titulo = cliente_ + QPoint(150, -38);
        E().Ejecutar(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QString::number(titulo.x()),
                      QString::number(titulo.y()), QStringLiteral("click"),
                      QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")});
        ApartarPuntero(E());
        QVERIFY2(bus_->EsperarActiva(Principal), "the window lost the keyboard");
        QVERIFY2(BuscarTablero(), "the board went from the screen");
        QVERIFY(Parecido(Turno(), Rojo));
        QCOMPARE(programa_->state(), QProcess::Running);
        E().Guardar(
            E().Captura(),
            QStringLiteral("compositor-%1-vendrilo-maximizar").arg(QTest::currentDataTag()));

        // Closed by the compositor's key: the leave question, Yes, the
        // farewell, the end.
        E().Tecla("alt+F4");
        QVERIFY2(bus_->EsperarActiva(Pregunta), "no leave question");
        E().Guardar(E().Captura(),
                    QStringLiteral("compositor-%1-vendrilo-salir").arg(QTest::currentDataTag()));
        E().Tecla("Return");
        QVERIFY2(E().EsperarQue([&] { return HayCaja(true); }), "no farewell");
        E().Tecla("Return");
        QVERIFY2(programa_->waitForFinished(20000), "the game did not end");
        QCOMPARE(programa_->exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa_->exitCode(), 0);
        const QStringList errores = ErroresDeProtocolo(programa_->readAllStandardError());
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        qInfo("%s: a whole game, %d notices of the machine's, in %.1f s", QTest::currentDataTag(),
              avisos, static_cast<double>(reloj.elapsed()) / 1000.0);
    }
};

QTEST_GUILESS_MAIN(TPruebaCompositoresTolvara)
#include "tst_compositores_tolvara.moc"
