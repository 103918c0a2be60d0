// The real program on the compositors of GNOME (mutter) and KDE (KWin), each
// nested in a private X server, as a Wayland program and through XWayland:
// one player from the splash window to the end of a 4-pair game, with keys.
// The cards are first turned two by two, each found on the screen by what
// its turn changed there; the pairs left are then turned from memory. The
// compositor is asked to maximise the fixed-size windows (the splash and the
// end window) and to close the end window, which stays; the program then
// ends from the pair-count window with no Wayland protocol error. The
// windows are seen as a screen reader sees them.
#include "BusAccesible.h"
#include "Compositores.h"
#include "Entregados.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString TituloTablero = QStringLiteral("Dupliko 1.0 - @QUOR"); // also the splash window's
const QString TituloJugadores = QStringLiteral("Tus datos son");
const QString TituloParejas = QStringLiteral("Selecciona el número de parejas");
const QString TituloFin = QStringLiteral("Fin juego");

// The part of `antes` and `despues` that changed, as rows and columns with
// at least `minimo` changed pixels: a card, not the score box's digits that
// change with it.
QRect Cambio(const QImage& antes, const QImage& despues, int minimo = 40) {
    QList<int> filas(antes.height(), 0);
    QList<int> columnas(antes.width(), 0);
    for (int y = 0; y < antes.height(); ++y)
        for (int x = 0; x < antes.width(); ++x)
            if (antes.pixel(x, y) != despues.pixel(x, y)) {
                ++filas[y];
                ++columnas[x];
            }
    QRect cambio;
    for (int y = 0; y < antes.height(); ++y)
        for (int x = 0; x < antes.width(); ++x)
            if (filas[y] >= minimo && columnas[x] >= minimo)
                cambio |= QRect(x, y, 1, 1);
    return cambio;
}

// A face-up card's picture, from the middle of the card, clear of the ring.
QImage Dibujo(const QImage& captura, const QRect& carta) {
    return captura.copy(QRect(0, 0, 80, 80).translated(carta.center() - QPoint(40, 40)));
}

} // namespace

class TPruebaCompositores : public QObject {
    Q_OBJECT

    std::unique_ptr<TEscritorioWayland> escritorio_;
    std::unique_ptr<TBusAccesible> bus_;
    std::unique_ptr<QProcess> programa_;

    TEscritorioWayland& E() { return *escritorio_; }

    bool Listada(const QString& nombre) {
        for (const TVentanaAccesible& v : bus_->Ventanas())
            if (v.Nombre == nombre)
                return true;
        return false;
    }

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
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QVERIFY(CopiarProgramaEntregado(QStringLiteral(DUPLIKO_PROGRAMA),
                                        QDir(QStringLiteral(DUPLIKO_DIBUJOS)),
                                        QDir(carpeta.path())));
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
        programa_->setWorkingDirectory(carpeta.path());
        programa_->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        programa_->start(QDir(carpeta.path()).filePath(QStringLiteral("Dupliko")));
        QVERIFY(programa_->waitForStarted());
        const QRect zona = E().PantallaCompositor();

        QVERIFY2(bus_->EsperarActiva(TituloTablero), "the splash window did not get the keyboard");
        QCOMPARE(E().VentanasXWayland().isEmpty(), !xwayland);
        // Maximise asked for by the compositor's key: the window stays.
        E().Tecla(AtajoMaximizar(compositor));
        QVERIFY2(bus_->EsperarActiva(TituloTablero), "the splash window lost the keyboard");
        E().Tecla("Return"); // "CONTINUAR"
        QVERIFY2(bus_->EsperarActiva(TituloJugadores),
                 "the players window did not get the keyboard");
        E().Tecla("space"); // "1 jugador"
        E().Escribir(QStringLiteral("Ana"));
        E().Tecla("Return"); // "ACEPTAR"
        QVERIFY2(bus_->EsperarActiva(TituloParejas), "the pairs window did not get the keyboard");
        E().Tecla("Return"); // "4 PAREJAS"
        QVERIFY2(bus_->EsperarActiva(TituloTablero), "the board did not get the keyboard");

        ApartarPuntero(E());
        // The first card has the focus: Space turns it, Right goes on to the
        // next. Two different pictures are turned back after a while.
        QList<QRect> cartas;
        QList<QImage> vistos;
        QImage antes = E().CapturaQuieta(zona).copy(zona);
        for (int c = 0; c < 8; ++c) {
            // Turned once the middle of what changed is no longer the board,
            // not when the focus ring alone has moved.
            QImage despues;
            const auto volteada = [&] {
                despues = E().Captura(zona);
                const QRect cambio = Cambio(antes, despues);
                return cambio.width() > 50 && Dibujo(despues, cambio) != Dibujo(antes, cambio);
            };
            E().Tecla("space");
            QVERIFY2(E().EsperarQue(volteada),
                     qPrintable(QStringLiteral("card %1 did not turn").arg(c)));
            despues = E().CapturaQuieta(zona).copy(zona);
            cartas << Cambio(antes, despues);
            vistos << Dibujo(despues, cartas.last());

            if (c % 2 == 1 && vistos[c] != vistos[c - 1]) {
                const QImage abajo = Dibujo(antes, cartas.last());
                QVERIFY2(E().EsperarQue(
                             [&] { return Dibujo(E().Captura(zona), cartas.last()) == abajo; }),
                         "two different cards were not turned back");
            }
            if (c == 7)
                break;
            antes = E().CapturaQuieta(zona).copy(zona);
            E().Tecla("Right");
            QVERIFY(E().EsperarQue([&] { return E().Captura(zona) != antes; }));
            antes = E().CapturaQuieta(zona).copy(zona);
        }
        // The pairs not found yet, from memory: Home goes to the first card,
        // and Right on over every card, paired or not.
        QList<bool> hechas(8, false);
        for (int c = 0; c < 8; c += 2)
            hechas[c] = hechas[c + 1] = vistos[c] == vistos[c + 1];
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8 && !hechas[a]; ++b)
                if (!hechas[b] && vistos[a] == vistos[b]) {
                    for (const int c : {a, b}) {
                        const QImage abajo = Dibujo(E().Captura(zona), cartas[c]);
                        E().Tecla("Home");
                        for (int paso = 0; paso < c; ++paso)
                            E().Tecla("Right");
                        E().Tecla("space");
                        QVERIFY2(E().EsperarQue(
                                     [&] { return Dibujo(E().Captura(zona), cartas[c]) != abajo; }),
                                 qPrintable(QStringLiteral("card %1 did not turn").arg(c)));
                    }
                    hechas[a] = hechas[b] = true;
                }
        QVERIFY2(!hechas.contains(false), "some card was never paired");

        // The end window: maximise and close asked for, and it stays.
        QVERIFY2(bus_->EsperarActiva(TituloFin), "the end window did not get the keyboard");
        E().Guardar(E().CapturaQuieta(zona),
                    QStringLiteral("compositor-%1-dupliko-fin").arg(QTest::currentDataTag()));
        E().Tecla(AtajoMaximizar(compositor));
        E().Tecla("alt+F4");
        QVERIFY2(bus_->EsperarActiva(TituloFin), "the end window lost the keyboard");
        E().Tecla("Return"); // "SEGUIR JUGANDO"
        QVERIFY2(bus_->EsperarActiva(TituloParejas), "the pairs window did not come back");
        QVERIFY(E().EsperarQue([&] { return !Listada(TituloFin) && !Listada(TituloTablero); }));
        QCOMPARE(programa_->state(), QProcess::Running);
        // Closed by the compositor's key, the pair-count window ends the game.
        E().Tecla("alt+F4");
        QVERIFY2(programa_->waitForFinished(20000), "the game did not end");
        QCOMPARE(programa_->exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa_->exitCode(), 0);
        const QStringList errores = ErroresDeProtocolo(programa_->readAllStandardError());
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        qInfo("%s: a whole game in %.1f s", QTest::currentDataTag(),
              static_cast<double>(reloj.elapsed()) / 1000.0);
    }
};

QTEST_GUILESS_MAIN(TPruebaCompositores)
#include "tst_compositores.moc"
