// The five windows driven through their real buttons and card frames, with
// the services replaced: the window operations, the names, whole one- and
// two-player games, the end-of-game window, too few pictures, and the real
// services themselves.

#include "Escenario.h"
#include "Pantalla.h"
#include "Twips.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>

namespace {

// What the end-of-game window showed; read while it is open and modal.
struct VistaFinal {
    // The flags start at false, so an end window that never opened fails the checks made after the
    // game.
    bool abierta = false;
    bool modal = false;
    bool resisteCierre = false;
    bool delTablero = false;       // a window manager keeps it with the board
    bool vuelveMinimizada = false; // minimised, it comes straight back
    QString linea1;
    QString linea2;
    QPoint posicion;
};

// Arranges for the modal end-of-game window to be read and left by a button.
void alAcabar(Escenario& e, VistaFinal& vista, const QString& boton) {
    // The function runs later, when the window opens. The button name is copied because the
    // caller's string may be a temporary, while e and vista are references and must still be alive
    // at that time.
    alAbrirseElFinal(e, [&e, &vista, boton](Ventana* form4) {
        vista.abierta = form4->isVisible();
        vista.modal = QApplication::activeModalWidget() == form4;
        vista.linea1 = texto(form4, QStringLiteral("Label1"));
        vista.linea2 = texto(form4, QStringLiteral("Label2"));
        vista.posicion = form4->pos();
        const Form2* tablero = e.tablero();
        // The link is read from the native windows, the level at which a window manager sees it.
        // The board is tested for null first.
        vista.delTablero =
            tablero && form4->windowHandle()->transientParent() == tablero->windowHandle();
        form4->setWindowState(Qt::WindowMinimized);
        // Restoring needs the event loop, so this keeps it running until the window is back or the
        // wait's time limit passes.
        vista.vuelveMinimizada = QTest::qWaitFor([form4] {
            return form4->isVisible() && !(form4->windowState() & Qt::WindowMinimized);
        });
        // The close must be refused. Pressing the button comes last because it ends the modal
        // window, after which there is nothing left to read.
        form4->close();
        vista.resisteCierre = e.Abierta(IdVentana::Form4) == form4 && form4->isVisible();
        pulsar(form4, boton);
    });
}

} // namespace

class TPruebaVentanas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mostrarAbreUnaVezYCerrarDestruye();
    void cierreDeLaUltimaVentanaTerminaElPrograma();
    void aceptacionDeNombres_data();
    void aceptacionDeNombres();
    void partidaDeUnJugador();
    void partidaDeDosJugadores();
    void repartosSeguidosNoAcumulanVentanas();
    void clicsIgnoradosSobreCartasVistas();
    void pocosDibujosTerminanElPrograma();
    void carpetaDeTrabajoTienePreferencia();
    void falloConLaEsperaReal();
    // The real box: its title, its text, one button and no unnamed icon.
    void avisoRealTieneTituloYTexto();
    void azarRealEnElIntervalo();
    // Last: leaving the application's loops marks the whole test program as ending.
    void salidaRealDejaLosBucles();

private:
    // Optional so that each test gets a working folder of its own: init builds it before every
    // test or data row and cleanup destroys it afterwards.
    std::optional<CarpetaDeTrabajo> trabajo_;
};

void TPruebaVentanas::init() {
    trabajo_.emplace();
}

void TPruebaVentanas::cleanup() {
    trabajo_.reset();
}

void TPruebaVentanas::mostrarAbreUnaVezYCerrarDestruye() {
    Escenario e;
    Ventana* form5 = e.ventanas.Show(IdVentana::Form5);
    QVERIFY(form5 && form5->isVisible());
    // 5865 x 5835 twips centred on 12000 x 12000: left 3067, top 3082.
    QCOMPARE(PantallaTwips(), QSizeF(12000, 12000));
    QCOMPARE(form5->pos(), QPoint(204, 205));
    QCOMPARE(form5->frameGeometry().size(), QSize(391, 389));
    QCOMPARE(hijo<PanelDibujo>(form5, QStringLiteral("WebBrowser1"))->Ruta(),
             e.programa.filePath(QStringLiteral("pensar.gif")));
    QTRY_VERIFY(hijo<PanelDibujo>(form5, QStringLiteral("WebBrowser1"))->TieneDibujo());

    QVERIFY(pulsar(form5, QStringLiteral("Command1")));
    QPointer<Ventana> form3 = e.Abierta(IdVentana::Form3);
    QVERIFY(form3);
    QVERIFY(pulsar(form3, QStringLiteral("Command1_0")));
    QTest::keyClicks(hijo<QLineEdit>(form3, QStringLiteral("Text1_0")), QStringLiteral("Ana"));
    form3->move(0, 0);
    // "CONTINUAR" again: the same window to the front, its opening step not run again.
    QVERIFY(pulsar(form5, QStringLiteral("Command1")));
    QCOMPARE(e.Abierta(IdVentana::Form3), form3.data());
    QCOMPARE(form3->pos(), QPoint(0, 0));
    QCOMPARE(texto(form3, QStringLiteral("Text1_0")), QStringLiteral("Ana"));

    // Its close box destroys it; the next Show builds it afresh.
    form3->close();
    QVERIFY(e.Abierta(IdVentana::Form3) == nullptr);
    borrarPendientes();
    QVERIFY(form3.isNull());
    QVERIFY(pulsar(form5, QStringLiteral("Command1")));
    Ventana* nueva = e.Abierta(IdVentana::Form3);
    QCOMPARE(texto(nueva, QStringLiteral("Text1_0")), QString());
    QVERIFY(hijo<QAbstractButton>(nueva, QStringLiteral("Command1_0"))->isVisible());
    QVERIFY(!hijo<QAbstractButton>(nueva, QStringLiteral("Command2"))->isVisible());
    QCOMPARE(e.salida.veces, 0);
}

void TPruebaVentanas::cierreDeLaUltimaVentanaTerminaElPrograma() {
    Escenario e;
    Ventana* form5 = e.ventanas.Show(IdVentana::Form5);
    QVERIFY(pulsar(form5, QStringLiteral("Command1")));
    form5->close(); // the players window is still open
    QCOMPARE(e.salida.veces, 0);
    e.ventanas.Close(IdVentana::Form5); // not open: nothing happens
    QCOMPARE(e.salida.veces, 0);
    e.Abierta(IdVentana::Form3)->close();
    QCOMPARE(e.salida.veces, 1);
}

void TPruebaVentanas::aceptacionDeNombres_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("primero");
    QTest::addColumn<QString>("segundo");
    QTest::addColumn<bool>("abreParejas");
    QTest::addColumn<QString>("nombre1");
    QTest::addColumn<QString>("nombre2");
    QTest::newRow("one player, empty") << 0 << ""
                                       << "" << false << ""
                                       << "";
    QTest::newRow("one player") << 0 << "Ana"
                                << "" << true << "Ana"
                                << "";
    QTest::newRow("two players, empty") << 1 << ""
                                        << "" << false << ""
                                        << "";
    QTest::newRow("two players") << 1 << "Ana"
                                 << "Luis" << true << "Ana"
                                 << "Luis";
}

void TPruebaVentanas::aceptacionDeNombres() {
    QFETCH(int, panel);
    QFETCH(QString, primero);
    QFETCH(QString, segundo);
    QFETCH(bool, abreParejas);
    QFETCH(QString, nombre1);
    QFETCH(QString, nombre2);
    Escenario e;
    QVERIFY(pulsar(e.ventanas.Show(IdVentana::Form5), QStringLiteral("Command1")));
    Ventana* form3 = e.Abierta(IdVentana::Form3);
    QVERIFY(pulsar(form3, QStringLiteral("Command1_%1").arg(panel)));
    QVERIFY(hijo<QWidget>(form3, QStringLiteral("Frame1_%1").arg(panel))->isVisible());
    QVERIFY(!hijo<QWidget>(form3, QStringLiteral("Frame1_%1").arg(1 - panel))->isVisible());
    QVERIFY(!hijo<QWidget>(form3, QStringLiteral("Command1_0"))->isVisible());
    auto* caja = hijo<QLineEdit>(form3, QStringLiteral("Text1_%1").arg(panel));
    QCOMPARE(form3->focusWidget(), caja); // the window's keyboard focus
    QTest::keyClicks(caja, primero);
    if (panel == 1)
        QTest::keyClicks(hijo<QLineEdit>(form3, QStringLiteral("Text2")), segundo);
    QVERIFY(pulsar(form3, QStringLiteral("Command2")));
    QCOMPARE(e.Abierta(IdVentana::Form1) != nullptr, abreParejas);
    QCOMPARE(e.Abierta(IdVentana::Form3), form3); // stays open behind
    QCOMPARE(e.contexto.modulo.Nombre1, nombre1);
    QCOMPARE(e.contexto.modulo.Nombre2, nombre2);
    QVERIFY(e.avisos.mostrados.isEmpty());
}

void TPruebaVentanas::partidaDeUnJugador() {
    Escenario e;
    e.contexto.modulo.Fallos = 5; // from an earlier game
    QVERIFY(llegarAlTablero(e, {QStringLiteral("Ana")}, 0));
    QPointer<Form2> tablero = e.tablero();
    QVERIFY(tablero->isMaximized());
    QVERIFY(!e.Abierta(IdVentana::Form3));
    QVERIFY(!e.Abierta(IdVentana::Form5));
    QVERIFY(e.Abierta(IdVentana::Form1));
    QCOMPARE(e.contexto.modulo.Fallos, std::int16_t(0));
    QCOMPARE(e.azar.siembras, 1);
    for (int i = 0; i < MaxCartas; ++i) {
        QCOMPARE(hijo<QWidget>(tablero, QStringLiteral("Frame1_%1").arg(i))->isVisible(), i < 8);
        QVERIFY(!caraArriba(tablero, i));
    }
    // Both cards of a pair were loaded with the same picture from the program's "graficos".
    for (int k = 0; k < 4; ++k) {
        const QString ruta =
            hijo<PanelDibujo>(tablero, QStringLiteral("WebBrowser1_%1").arg(carta(tablero, k, 0)))
                ->Ruta();
        QVERIFY(ruta.startsWith(e.programa.filePath(QStringLiteral("graficos"))));
        QCOMPARE(
            hijo<PanelDibujo>(tablero, QStringLiteral("WebBrowser1_%1").arg(carta(tablero, k, 1)))
                ->Ruta(),
            ruta);
    }
    QCOMPARE(texto(tablero, QStringLiteral("Label1_0")), QStringLiteral("juegas Ana"));
    QCOMPARE(colorDe(tablero, QStringLiteral("Label1_0")), Rojo);
    QCOMPARE(texto(tablero, QStringLiteral("Label1_1")), QString());
    QVERIFY(!hijo<QWidget>(tablero, QStringLiteral("Text1_1"))->isVisible());
    QCOMPARE(texto(tablero, QStringLiteral("Text1_0")), QString());

    // A miss: a 2-second pause, then both cards face down again.
    const int a = carta(tablero, 0, 0);
    const int b = carta(tablero, 1, 0);
    voltear(tablero, a);
    QVERIFY(caraArriba(tablero, a));
    voltear(tablero, b);
    QCOMPARE(e.espera.esperas, QList<double>{2.0});
    QVERIFY(!caraArriba(tablero, a) && !caraArriba(tablero, b));
    QCOMPARE(e.contexto.modulo.Fallos, std::int16_t(1));
    QCOMPARE(texto(tablero, QStringLiteral("Label1_0")), QStringLiteral("juegas Ana"));

    for (int k = 0; k < 3; ++k) {
        encontrar(tablero, k);
        QCOMPARE(texto(tablero, QStringLiteral("Text1_0")), QString::number(k + 1));
    }
    VistaFinal vista;
    alAcabar(e, vista, QStringLiteral("Command1")); // "SEGUIR JUGANDO"
    encontrar(tablero, 3);
    QVERIFY(vista.abierta);
    QVERIFY(vista.modal);
    QVERIFY(vista.resisteCierre);
    QVERIFY(vista.delTablero);
    QVERIFY(vista.vuelveMinimizada);
    QCOMPARE(vista.linea1, QStringLiteral("Ana has acabado el brindol con  5 intentos"));
    QCOMPARE(vista.linea2, QString());
    // 7755 x 4620 twips centred on 12000 x 12000: left 2122, top 3690.
    QCOMPARE(vista.posicion, QPoint(141, 246));
    QCOMPARE(e.espera.esperas, (QList<double>{2.0, 2.0}));

    // Only the pair-count window is left; a new game keeps the name.
    QVERIFY(!e.Abierta(IdVentana::Form2));
    QVERIFY(!e.Abierta(IdVentana::Form4));
    QVERIFY(e.Abierta(IdVentana::Form1));
    borrarPendientes();
    QVERIFY(tablero.isNull());
    QVERIFY(pulsar(e.Abierta(IdVentana::Form1), QStringLiteral("Command1_3")));
    QVERIFY(e.tablero() && e.tablero()->isVisible());
    QCOMPARE(e.contexto.modulo.Fallos, std::int16_t(0));
    QCOMPARE(texto(e.tablero(), QStringLiteral("Label1_0")), QStringLiteral("juegas Ana"));
    QVERIFY(hijo<QWidget>(e.tablero(), QStringLiteral("Frame1_23"))->isVisible());
    QCOMPARE(e.salida.veces, 0);
}

void TPruebaVentanas::partidaDeDosJugadores() {
    Escenario e;
    e.contexto.modulo.Fallos = 3; // kept in a two-player game
    QVERIFY(llegarAlTablero(e, {QStringLiteral("Ana"), QStringLiteral("Luis")}, 0));
    QPointer<Form2> tablero = e.tablero();
    auto* etiqueta1 = hijo<QLabel>(tablero, QStringLiteral("Label1_1"));
    auto* marcador1 = hijo<QLineEdit>(tablero, QStringLiteral("Text1_1"));
    QCOMPARE(etiqueta1->text(), QStringLiteral("Luis"));
    // Two thirds of 12000 twips, 8000; its score box 700 twips to the left
    // of it, 495 x 360 twips.
    QCOMPARE(etiqueta1->x(), 533);
    QVERIFY(marcador1->isVisible());
    QCOMPARE(marcador1->geometry(), QRect(487, 0, 33, 24));

    encontrar(tablero, 0); // Ana keeps the turn
    QCOMPARE(texto(tablero, QStringLiteral("Text1_0")), QStringLiteral("1"));
    QCOMPARE(texto(tablero, QStringLiteral("Text1_1")), QString());
    QCOMPARE(texto(tablero, QStringLiteral("Label1_0")), QStringLiteral("juegas Ana"));
    voltear(tablero, carta(tablero, 1, 0));
    voltear(tablero, carta(tablero, 2, 0)); // a miss: Luis's turn
    QCOMPARE(texto(tablero, QStringLiteral("Label1_0")), QStringLiteral("Ana"));
    QCOMPARE(colorDe(tablero, QStringLiteral("Label1_0")), Negro);
    QCOMPARE(texto(tablero, QStringLiteral("Label1_1")), QStringLiteral("juegas Luis"));
    QCOMPARE(colorDe(tablero, QStringLiteral("Label1_1")), Rojo);
    QCOMPARE(e.contexto.modulo.Fallos, std::int16_t(4));
    encontrar(tablero, 1);
    encontrar(tablero, 2);
    QCOMPARE(texto(tablero, QStringLiteral("Text1_1")), QStringLiteral("2"));
    QCOMPARE(texto(tablero, QStringLiteral("Text1_0")), QStringLiteral("1"));

    VistaFinal vista;
    alAcabar(e, vista, QStringLiteral("Command2")); // "FIN JUEGO"
    encontrar(tablero, 3);
    QVERIFY(vista.abierta && vista.modal && vista.resisteCierre);
    QCOMPARE(vista.linea1, QStringLiteral("Ana tiene 1 puntos"));
    QCOMPARE(vista.linea2, QStringLiteral("Luis tiene 3 puntos"));
    // No window is left: the program ends, and every window is destroyed.
    for (IdVentana id : {IdVentana::Form1, IdVentana::Form2, IdVentana::Form4})
        QVERIFY(!e.Abierta(id));
    QCOMPARE(e.salida.veces, 1);
    borrarPendientes();
    QVERIFY(tablero.isNull());
}

// Deal after deal through "SEGUIR JUGANDO", every pair count in turn: the
// window layer tracks as many windows after the last deal as after the first,
// not one more for every board and end window it has ever opened.
void TPruebaVentanas::repartosSeguidosNoAcumulanVentanas() {
    Escenario e;
    QVERIFY(llegarAlTablero(e, {QStringLiteral("Ana")}, 0));
    std::size_t trasElPrimero = 0;
    for (int reparto = 1; reparto <= 9; ++reparto) {
        Form2* tablero = e.tablero();
        QVERIFY(tablero);
        VistaFinal vista;
        alAcabar(e, vista, QStringLiteral("Command1"));
        for (int k = 0; k < tablero->TableroDeJuego().NumParejas(); ++k)
            encontrar(tablero, k);
        QVERIFY(vista.abierta);
        borrarPendientes();
        QVERIFY(
            pulsar(e.Abierta(IdVentana::Form1), QStringLiteral("Command1_%1").arg(reparto % 4)));
        if (reparto == 1)
            trasElPrimero = e.ventanas.Registradas();
    }
    QCOMPARE(e.ventanas.Registradas(), trasElPrimero);
}

void TPruebaVentanas::clicsIgnoradosSobreCartasVistas() {
    Escenario e;
    QVERIFY(llegarAlTablero(e, {QStringLiteral("Ana")}, 1));
    Form2* tablero = e.tablero();
    encontrar(tablero, 0);
    const int primera = carta(tablero, 1, 0);
    voltear(tablero, primera);
    voltear(tablero, primera);              // the first card again
    voltear(tablero, carta(tablero, 0, 1)); // a matched card
    QCOMPARE(tablero->TableroDeJuego().CartasVueltas(), 3);
    voltear(tablero, carta(tablero, 1, 1)); // still the second card of the attempt
    QCOMPARE(texto(tablero, QStringLiteral("Text1_0")), QStringLiteral("2"));
    QVERIFY(e.espera.esperas.isEmpty());
}

void TPruebaVentanas::pocosDibujosTerminanElPrograma() {
    Escenario e(5);
    e.ventanas.Show(IdVentana::Form5);
    QVERIFY(!llegarAlTablero(e, {QStringLiteral("Ana")}, 1)); // 6 pairs from 5 pictures
    using Aviso = QPair<QString, QString>;
    QCOMPARE(e.avisos.mostrados, (QList<Aviso>{{QStringLiteral("BRINDOL"),
                                                QStringLiteral("NO ENCUENTRO LOS DIBUJOS")}}));
    QCOMPARE(e.salida.veces, 1);
    QVERIFY(e.tablero() && !e.tablero()->isVisible());
}

void TPruebaVentanas::carpetaDeTrabajoTienePreferencia() {
    // "graficos" in the working folder wins over the program's, even with too few pictures.
    Escenario e;
    crearDibujos(RutaGraficos(trabajo_->carpeta.path()), 1, 3);
    QVERIFY(!llegarAlTablero(e, {QStringLiteral("Ana")}, 0));
    QCOMPARE(e.avisos.mostrados.size(), 1);
    QDir(RutaGraficos(trabajo_->carpeta.path())).removeRecursively();
}

void TPruebaVentanas::falloConLaEsperaReal() {
    Escenario e(49, true);
    QVERIFY(llegarAlTablero(e, {QStringLiteral("Ana")}, 0));
    Form2* tablero = e.tablero();
    int repintados = 0;
    QTimer latido;
    connect(&latido, &QTimer::timeout, [&repintados] { ++repintados; });
    latido.start(100);
    const int a = carta(tablero, 0, 0);
    const int b = carta(tablero, 1, 1);
    voltear(tablero, a);
    QElapsedTimer reloj;
    reloj.start();
    voltear(tablero, b);
    QVERIFY(reloj.elapsed() >= 2000);
    QVERIFY(repintados >= 10); // the loop kept running
    QVERIFY(!caraArriba(tablero, a) && !caraArriba(tablero, b));
}

void TPruebaVentanas::avisoRealTieneTituloYTexto() {
    QString titulo;
    QString mensaje;
    int botones = 0;
    QStringList iconosMudos; // what a screen reader would meet unnamed
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) {
                titulo = caja->windowTitle();
                mensaje = caja->text();
                botones = static_cast<int>(caja->buttons().size());
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(caja);
                for (int k = 0; k < i->childCount(); ++k) {
                    QAccessibleInterface* hijo = i->child(k);
                    if (hijo->object() && hijo->object()->objectName().contains("icon") &&
                        !hijo->state().invisible && hijo->text(QAccessible::Name).isEmpty())
                        iconosMudos << hijo->object()->objectName();
                }
                caja->accept();
            }
        }
    });
    AvisosReales().Mostrar(QStringLiteral("BRINDOL"), QStringLiteral("NO ENCUENTRO LOS DIBUJOS"));
    QCOMPARE(titulo, QStringLiteral("BRINDOL"));
    QCOMPARE(mensaje, QStringLiteral("NO ENCUENTRO LOS DIBUJOS"));
    QCOMPARE(botones, 1);
    QCOMPARE(iconosMudos, QStringList());
}

void TPruebaVentanas::azarRealEnElIntervalo() {
    AzarReal azar;
    azar.Sembrar();
    double menor = 1;
    double mayor = 0;
    for (int i = 0; i < 20000; ++i) {
        const double r = azar.Siguiente();
        QVERIFY(r >= 0 && r < 1);
        menor = std::min(menor, r);
        mayor = std::max(mayor, r);
    }
    QVERIFY(menor < 0.01 && mayor > 0.99);
}

void TPruebaVentanas::salidaRealDejaLosBucles() {
    QEventLoop bucle;
    bool terminado = false;
    QTimer::singleShot(0, [] { SalidaReal().Terminar(); });
    QTimer::singleShot(5000, &bucle, [&bucle] { bucle.exit(7); });
    terminado = bucle.exec() == 0;
    QVERIFY(terminado);
}

QTEST_MAIN(TPruebaVentanas)
#include "tst_ventanas.moc"
