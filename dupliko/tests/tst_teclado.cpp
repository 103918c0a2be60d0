// The game played without a mouse and read by a screen reader: keys go to
// whatever widget has the keyboard focus, as they would from a real keyboard,
// and what a screen reader would say is read through Qt's accessibility
// interface.

#include "Escenario.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>

#ifdef DUPLIKO_ACCESIBILIDAD_PRIVADA
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

// Sends a key to the widget with the keyboard focus, after letting pending
// events (window activation) through.
void tecla(Qt::Key k, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QCoreApplication::processEvents();
    // A null widget makes QTest choose the receiver itself at the time of the call, so a test
    // fails if the focus is not where a player would need it.
    QTest::keyClick(static_cast<QWidget*>(nullptr), k, modificadores);
}

void escribir(const QString& texto) {
    QCoreApplication::processEvents();
    QTest::keyClicks(static_cast<QWidget*>(nullptr), texto);
}

QString enfocado() {
    QCoreApplication::processEvents();
    QWidget* w = QApplication::focusWidget();
    // A readable marker instead of an empty string, so that a failed comparison tells a missing
    // focus from a widget without an object name.
    return w ? w->objectName() : QStringLiteral("<none>");
}

int cartaEnfocada() {
    // The cast also accepts a null focus widget, so -1 covers both no focus at all and focus on
    // something other than a card.
    auto* m = qobject_cast<Marco*>(QApplication::focusWidget());
    return m ? m->Indice() : -1;
}

// Moves the focus from card to card with the arrows until it reaches destino.
void irA(int destino, int columnas) {
    // The row is settled first, then the column. With 4 columns, going from 1 to 10 takes Down to
    // 5, Down to 9 and Right to 10. The limit of 50 steps ends the loop if the focus gets stuck,
    // so callers notice through their next check instead of hanging.
    for (int pasos = 0; pasos < 50 && cartaEnfocada() != destino; ++pasos) {
        const int actual = cartaEnfocada();
        if (actual / columnas < destino / columnas)
            tecla(Qt::Key_Down);
        else if (actual / columnas > destino / columnas)
            tecla(Qt::Key_Up);
        else
            tecla(actual < destino ? Qt::Key_Right : Qt::Key_Left);
    }
}

QString nombreAccesible(QObject* objeto, QAccessible::Text que = QAccessible::Name) {
    // Qt keeps ownership of the interface, so it is not deleted here.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objeto);
    return i ? i->text(que) : QStringLiteral("<no interface>");
}

// Every visible object under a window, as a screen reader walks it.
void sinNombre(QAccessibleInterface* i, QStringList& faltan) {
    // Walks the tree depth first and appends to faltan. An invisible child is skipped together
    // with everything below it, so a hidden panel has to be shown before its controls can be
    // checked.
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* c = i->child(k);
        if (c == nullptr || c->state().invisible)
            continue;
        // A name made of spaces counts as missing. Some accessible children have no QObject behind
        // them and are reported as "?".
        if (c->text(QAccessible::Name).trimmed().isEmpty())
            faltan << (c->object() ? c->object()->objectName() : QStringLiteral("?"));
        sinNombre(c, faltan);
    }
}

QStringList controlesSinNombre(QWidget* ventana) {
    QStringList faltan;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(ventana);
    // The walk looks at children only, so the window's own title is checked here first.
    if (i->text(QAccessible::Name).isEmpty())
        faltan << ventana->objectName();
    sinNombre(i, faltan);
    return faltan;
}

// The pixel a ring would cover, near the top left corner.
QColor esquina(QWidget* w) {
    // The grabbed image is measured in device pixels. At a ratio of 2 the logical point (2, 2) is
    // pixel (4, 4), still on the same spot of the widget.
    return w->grab().toImage().pixelColor(QPoint(2, 2) * w->devicePixelRatio());
}

// Compared exactly, so a pixel blended with the colour beneath it would not count as a ring.
const QColor AmarilloFoco(255, 220, 0);

// The cards in play that wear the focus ring, on their frame or on their picture.
QList<int> cartasConAnillo(Form2* tablero) {
    QList<int> conAnillo;
    // The picture is sampled only on a face-up card, where it can cover the frame. Cards come out
    // in ascending order, which lets the tests compare whole lists, and an empty list means no
    // ring anywhere.
    for (int c = 0; c < 2 * tablero->TableroDeJuego().NumParejas(); ++c)
        if (esquina(marco(tablero, c)) == AmarilloFoco ||
            (caraArriba(tablero, c) && esquina(panel(tablero, c)) == AmarilloFoco))
            conAnillo << c;
    return conAnillo;
}

// Switches Qt's accessibility on, as a screen reader attaching does; Qt
// drops every change event while it is off.
bool activarAccesibilidad() {
#ifdef DUPLIKO_ACCESIBILIDAD_PRIVADA
    // The platform may offer no accessibility object. That case, and a build without the private
    // headers, both end in false, on which the caller skips its test.
    if (QPlatformAccessibility* a =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        a->setActive(true);
        return QAccessible::isActive();
    }
#endif
    return false;
}

// Records the accessibility events raised while it lives.
struct Anuncios {
    // Qt takes a plain function pointer as handler, so the lambda cannot capture this object and
    // writes to a static list instead. The list outlives the object and is cleared here; two
    // recorders alive at once would share it.
    Anuncios() {
        lista().clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
            // Type and object are copied because the event itself is gone once the handler
            // returns. The object pointers serve for comparison and are not followed, so a
            // destroyed widget does no harm.
            lista().append({e->type(), e->object()});
        });
    }
    // Removing the handler lets later events take Qt's normal path again.
    ~Anuncios() { QAccessible::installUpdateHandler(nullptr); }
    static QList<QPair<QAccessible::Event, QObject*>>& lista() {
        static QList<QPair<QAccessible::Event, QObject*>> l;
        return l;
    }
    bool hubo(QAccessible::Event tipo, QObject* objeto) const { return veces(tipo, objeto) > 0; }
    qsizetype veces(QAccessible::Event tipo, QObject* objeto) const {
        return lista().count({tipo, objeto});
    }
};

// Writes lines such as "12, tab, animal 12 ñ" for pictures 1 to 49. The ñ shows whether the file
// is read as UTF-8. The folder must exist already, since opening a file does not create it.
void escribirNombres(const QString& carpeta) {
    QFile f(QDir(carpeta).filePath(QStringLiteral("nombres.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int n = 1; n <= 49; ++n)
        f.write(QStringLiteral("%1\tanimal %1 ñ\n").arg(n).toUtf8());
}

} // namespace

class TPruebaTeclado : public QObject {
    Q_OBJECT
private slots:
    void partidaDeUnJugadorSoloConTeclado();
    void teclasDeDialogo();
    void anilloSoloTrasUsarElTeclado_data();
    void anilloSoloTrasUsarElTeclado();
    void lectorDePantallaTrasUnasJugadas_data();
    void lectorDePantallaTrasUnasJugadas();
    void todosLosControlesTienenNombre();
    void cambiosSeAnuncian();
};

void TPruebaTeclado::partidaDeUnJugadorSoloConTeclado() {
    Escenario e;
    Ventana* form5 = e.ventanas.Show(IdVentana::Form5);
    QVERIFY(QTest::qWaitForWindowActive(form5));
    QCOMPARE(enfocado(), QStringLiteral("Command1"));
    tecla(Qt::Key_Return); // "CONTINUAR"
    Ventana* form3 = e.Abierta(IdVentana::Form3);
    QVERIFY(form3 && QTest::qWaitForWindowActive(form3));
    QCOMPARE(enfocado(), QStringLiteral("Command1_0"));
    tecla(Qt::Key_Tab);
    QCOMPARE(enfocado(), QStringLiteral("Command1_1"));
    tecla(Qt::Key_Up);
    QCOMPARE(enfocado(), QStringLiteral("Command1_0"));
    tecla(Qt::Key_Space); // "1 jugador"
    QCOMPARE(enfocado(), QStringLiteral("Text1_0"));
    tecla(Qt::Key_Return); // nothing typed: nothing happens
    QVERIFY(!e.Abierta(IdVentana::Form1));
    escribir(QStringLiteral("Ana"));
    tecla(Qt::Key_Return); // "ACEPTAR"
    Ventana* form1 = e.Abierta(IdVentana::Form1);
    QVERIFY(form1 && QTest::qWaitForWindowActive(form1));
    QCOMPARE(e.contexto.modulo.Nombre1, QStringLiteral("Ana"));
    QCOMPARE(enfocado(), QStringLiteral("Command1_0"));
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Up);
    QCOMPARE(enfocado(), QStringLiteral("Command1_1"));
    tecla(Qt::Key_Return); // "6 PAREJAS"

    Form2* tablero = e.tablero();
    QVERIFY(tablero && QTest::qWaitForWindowActive(tablero));
    QCOMPARE(tablero->TableroDeJuego().NumParejas(), 6);
    QCOMPARE(cartaEnfocada(), 0);
    // The grid is 3 x 4: the arrows stop at its edges, Tab walks the cards in order.
    tecla(Qt::Key_Up);
    tecla(Qt::Key_Left);
    QCOMPARE(cartaEnfocada(), 0);
    QCOMPARE(esquina(marco(tablero, 0)), AmarilloFoco);
    QVERIFY(esquina(marco(tablero, 1)) != AmarilloFoco);
    tecla(Qt::Key_Down);
    QCOMPARE(cartaEnfocada(), 4);
    tecla(Qt::Key_Left);
    QCOMPARE(cartaEnfocada(), 3);
    tecla(Qt::Key_End);
    QCOMPARE(cartaEnfocada(), 11);
    tecla(Qt::Key_Tab);
    QCOMPARE(cartaEnfocada(), 0);
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(cartaEnfocada(), 11);

    // A miss, then the same card again while it waits and a face-up card: both ignored.
    irA(carta(tablero, 0, 0), 4);
    QCOMPARE(cartaEnfocada(), carta(tablero, 0, 0));
    tecla(Qt::Key_Space);
    QVERIFY(caraArriba(tablero, carta(tablero, 0, 0)));
    QCOMPARE(esquina(panel(tablero, carta(tablero, 0, 0))), AmarilloFoco);
    tecla(Qt::Key_Return);
    QCOMPARE(tablero->TableroDeJuego().CartasVueltas(), 1);
    irA(carta(tablero, 1, 0), 4);
    tecla(Qt::Key_Enter);
    QCOMPARE(e.espera.esperas.size(), 1);
    QCOMPARE(e.contexto.modulo.Fallos, std::int16_t(1));
    QVERIFY(!caraArriba(tablero, carta(tablero, 0, 0)));

    // Read inside the modal window; it is always left by a button, so the test goes on.
    bool finActivo = false;
    QString finTexto;
    QString finFoco;
    bool resisteEscape = false;
    alAbrirseElFinal(e, [&](Ventana* form4) {
        finActivo = QTest::qWaitForWindowActive(form4);
        finTexto = texto(form4, QStringLiteral("Label1"));
        finFoco = enfocado();
        tecla(Qt::Key_Escape); // it can be left only by its buttons
        resisteEscape = e.Abierta(IdVentana::Form4) == form4;
        tecla(Qt::Key_Return); // "SEGUIR JUGANDO"
        if (e.Abierta(IdVentana::Form4) == form4)
            pulsar(form4, QStringLiteral("Command1"));
    });
    for (int k = 0; k < 6; ++k) {
        for (int columna = 0; columna < 2; ++columna) {
            irA(carta(tablero, k, columna), 4);
            tecla(Qt::Key_Space);
        }
        if (k < 5) {
            QCOMPARE(texto(tablero, QStringLiteral("Text1_0")), QString::number(k + 1));
            tecla(Qt::Key_Space); // a matched card
            QCOMPARE(tablero->TableroDeJuego().CartasVueltas(), 2 * (k + 2));
        }
    }
    QVERIFY(finActivo);
    QCOMPARE(finTexto, QStringLiteral("Ana has acabado el brindol con  7 intentos"));
    QCOMPARE(finFoco, QStringLiteral("Command1"));
    QVERIFY(resisteEscape);
    form1 = e.Abierta(IdVentana::Form1);
    QVERIFY(form1 && !e.Abierta(IdVentana::Form2));
    QVERIFY(QTest::qWaitForWindowActive(form1));
    tecla(Qt::Key_Escape); // the last window: the program ends
    QVERIFY(!e.Abierta(IdVentana::Form1));
    QCOMPARE(e.salida.veces, 1);
}

void TPruebaTeclado::teclasDeDialogo() {
    Escenario e;
    Ventana* form5 = e.ventanas.Show(IdVentana::Form5);
    QVERIFY(QTest::qWaitForWindowActive(form5));
    tecla(Qt::Key_Escape); // the splash window is not a dialog
    QCOMPARE(e.Abierta(IdVentana::Form5), form5);
    tecla(Qt::Key_Space);
    Ventana* form3 = e.Abierta(IdVentana::Form3);
    QVERIFY(QTest::qWaitForWindowActive(form3));
    tecla(Qt::Key_Escape); // as its close box: the splash window stays
    QVERIFY(!e.Abierta(IdVentana::Form3));
    QCOMPARE(e.Abierta(IdVentana::Form5), form5);

    form5->activateWindow(); // a window manager's part, absent offscreen
    QVERIFY(QTest::qWaitForWindowActive(form5));
    tecla(Qt::Key_Return);
    form3 = e.Abierta(IdVentana::Form3);
    QVERIFY(QTest::qWaitForWindowActive(form3));
    QCOMPARE(texto(form3, QStringLiteral("Text1_0")), QString()); // a fresh window
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Return); // "2 jugadores"
    QCOMPARE(enfocado(), QStringLiteral("Text1_1"));
    escribir(QStringLiteral("Ana"));
    tecla(Qt::Key_Tab);
    QCOMPARE(enfocado(), QStringLiteral("Text2"));
    escribir(QStringLiteral("Luis"));
    tecla(Qt::Key_Tab);
    QCOMPARE(enfocado(), QStringLiteral("Command2"));
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    tecla(Qt::Key_Return); // Enter in a name box presses "ACEPTAR"
    QCOMPARE(e.contexto.modulo.Nombre2, QStringLiteral("Luis"));
    Ventana* form1 = e.Abierta(IdVentana::Form1);
    QVERIFY(form1 && QTest::qWaitForWindowActive(form1));
    tecla(Qt::Key_Escape);
    QVERIFY(!e.Abierta(IdVentana::Form1));
    QCOMPARE(e.Abierta(IdVentana::Form3), form3);
    QCOMPARE(e.salida.veces, 0);
}

void TPruebaTeclado::anilloSoloTrasUsarElTeclado_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("enfocada"); // the card with the focus after the key
    QTest::newRow("Right") << int(Qt::Key_Right) << 1;
    QTest::newRow("Down") << int(Qt::Key_Down) << 4;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 1;
    QTest::newRow("End") << int(Qt::Key_End) << 11;
    QTest::newRow("Home, no move") << int(Qt::Key_Home) << 0;
    QTest::newRow("Space turns the card") << int(Qt::Key_Space) << 0;
    QTest::newRow("Enter turns the card") << int(Qt::Key_Return) << 0;
}

void TPruebaTeclado::anilloSoloTrasUsarElTeclado() {
    QFETCH(int, tecla);
    QFETCH(int, enfocada);
    Escenario e;
    QVERIFY(llegarAlTablero(e, {QStringLiteral("Ana")}, 1));
    Form2* tablero = e.tablero();
    QVERIFY(QTest::qWaitForWindowActive(tablero));
    // A dealt board has the focus on its first card, but no ring until a key.
    QCOMPARE(cartaEnfocada(), 0);
    QCOMPARE(cartasConAnillo(tablero), QList<int>());

    ::tecla(Qt::Key(tecla));
    QCOMPARE(cartaEnfocada(), enfocada);
    QCOMPARE(cartasConAnillo(tablero), QList<int>{enfocada});

    // A click hides it, on the clicked card too (face up), until the next key.
    const int clicada = caraArriba(tablero, 0) ? 0 : 7;
    voltear(tablero, clicada);
    QCOMPARE(cartaEnfocada(), clicada);
    QVERIFY(caraArriba(tablero, clicada));
    QCOMPARE(cartasConAnillo(tablero), QList<int>());
    ::tecla(Qt::Key_Home);
    QCOMPARE(cartasConAnillo(tablero), QList<int>{0});
    ::tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(cartasConAnillo(tablero), QList<int>{11});
}

void TPruebaTeclado::lectorDePantallaTrasUnasJugadas_data() {
    QTest::addColumn<bool>("conNombres");
    QTest::newRow("names beside the pictures") << true;
    QTest::newRow("no names file") << false;
}

void TPruebaTeclado::lectorDePantallaTrasUnasJugadas() {
    QFETCH(bool, conNombres);
    Escenario e;
    if (conNombres)
        escribirNombres(e.programa.filePath(QStringLiteral("graficos")));
    QVERIFY(llegarAlTablero(e, {QStringLiteral("Ana"), QStringLiteral("Luis")}, 0));
    Form2* tablero = e.tablero();
    const auto dibujoDe = [tablero](int c) {
        return QFileInfo(panel(tablero, c)->Ruta()).baseName().toInt();
    };
    const auto leida = [&](int c) {
        return QStringLiteral("Carta %1: ").arg(c + 1) +
               (conNombres ? QStringLiteral("animal %1 ñ") : QStringLiteral("dibujo %1"))
                   .arg(dibujoDe(c));
    };

    for (int c = 0; c < 8; ++c) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(marco(tablero, c));
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Carta %1: boca abajo").arg(c + 1));
        QCOMPARE(i->role(), QAccessible::Button);
        QVERIFY(!i->state().checked);
    }
    const int a = carta(tablero, 0, 0);
    const int b = carta(tablero, 0, 1);
    encontrar(tablero, 0); // Ana finds a pair
    QAccessibleInterface* ia = QAccessible::queryAccessibleInterface(marco(tablero, a));
    QCOMPARE(ia->text(QAccessible::Name), leida(a));
    QCOMPARE(nombreAccesible(marco(tablero, b)), leida(b));
    QVERIFY(ia->state().checked);
    QCOMPARE(ia->text(QAccessible::Description), QStringLiteral("Pareja encontrada"));

    auto* puntos = hijo<QLineEdit>(tablero, QStringLiteral("Text1_0"));
    QCOMPARE(nombreAccesible(puntos), QStringLiteral("Puntos de Ana"));
    QCOMPARE(nombreAccesible(puntos, QAccessible::Value), QStringLiteral("1"));

    const int c = carta(tablero, 1, 0);
    const int d = carta(tablero, 2, 0);
    voltear(tablero, c);
    QCOMPARE(nombreAccesible(marco(tablero, c)), leida(c));
    QCOMPARE(nombreAccesible(marco(tablero, c), QAccessible::Description), QString());
    voltear(tablero, d); // a miss: Luis's turn
    QCOMPARE(nombreAccesible(marco(tablero, c)), QStringLiteral("Carta %1: boca abajo").arg(c + 1));
    QVERIFY(!QAccessible::queryAccessibleInterface(marco(tablero, d))->state().checked);
    auto* turno = hijo<QLabel>(tablero, QStringLiteral("Label1_1"));
    QCOMPARE(nombreAccesible(turno), QStringLiteral("juegas Luis"));
    QCOMPARE(nombreAccesible(hijo<QLineEdit>(tablero, QStringLiteral("Text1_1"))),
             QStringLiteral("Puntos de Luis"));

    // The screen reader's "press" is a click: same rules.
    QAccessibleInterface* ic = QAccessible::queryAccessibleInterface(marco(tablero, c));
    QVERIFY(
        ic->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    ic->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(caraArriba(tablero, c));
    ia->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); // matched: ignored
    QCOMPARE(tablero->TableroDeJuego().CartasVueltas(), 5);
}

void TPruebaTeclado::todosLosControlesTienenNombre() {
    Escenario e;
    Ventana* form5 = e.ventanas.Show(IdVentana::Form5);
    QCOMPARE(controlesSinNombre(form5), QStringList());
    QVERIFY(pulsar(form5, QStringLiteral("Command1")));
    Ventana* form3 = e.Abierta(IdVentana::Form3);
    QCOMPARE(controlesSinNombre(form3), QStringList());
    for (int panelJugadores = 0; panelJugadores < 2; ++panelJugadores) {
        // Each panel in turn, as the window shows only one.
        hijo<QGroupBox>(form3, QStringLiteral("Frame1_%1").arg(panelJugadores))->show();
        hijo<QGroupBox>(form3, QStringLiteral("Frame1_%1").arg(1 - panelJugadores))->hide();
        QCOMPARE(controlesSinNombre(form3), QStringList());
    }
    QCOMPARE(nombreAccesible(hijo<QLineEdit>(form3, QStringLiteral("Text2"))),
             QStringLiteral("Nombre 2"));
    form3->close();
    for (const QStringList& nombres :
         {QStringList{QStringLiteral("Ana")}, QStringList{QString(), QStringLiteral("Luis")}}) {
        Escenario f;
        QVERIFY(llegarAlTablero(f, nombres, 3));
        QCOMPARE(controlesSinNombre(f.Abierta(IdVentana::Form1)), QStringList());
        Form2* tablero = f.tablero();
        QCOMPARE(controlesSinNombre(tablero), QStringList());
        QStringList finSinNombre{QStringLiteral("<not opened>")};
        alAbrirseElFinal(f, [&](Ventana* form4) {
            finSinNombre = controlesSinNombre(form4);
            pulsar(form4, QStringLiteral("Command2"));
        });
        for (int k = 0; k < 12; ++k)
            encontrar(tablero, k);
        QCOMPARE(finSinNombre, QStringList());
    }
}

void TPruebaTeclado::cambiosSeAnuncian() {
    if (!activarAccesibilidad())
        QSKIP("Qt's private GUI headers are not installed (qt6-base-private-dev): a screen reader "
              "cannot be stood in for on the offscreen platform");
    Escenario e;
    QVERIFY(llegarAlTablero(e, {QStringLiteral("Ana"), QStringLiteral("Luis")}, 0));
    Form2* tablero = e.tablero();
    Anuncios anuncios;
    const int a = carta(tablero, 0, 0);
    const int b = carta(tablero, 0, 1);
    voltear(tablero, a);
    QCOMPARE(anuncios.veces(QAccessible::NameChanged, marco(tablero, a)), 1);
    QVERIFY(anuncios.hubo(QAccessible::StateChanged, marco(tablero, a)));
    QVERIFY(!anuncios.hubo(QAccessible::NameChanged, marco(tablero, b)));
    voltear(tablero, b);
    QVERIFY(anuncios.hubo(QAccessible::NameChanged, marco(tablero, b)));
    QVERIFY(anuncios.hubo(QAccessible::TextInserted,
                          hijo<QLineEdit>(tablero, QStringLiteral("Text1_0"))));
    voltear(tablero, carta(tablero, 1, 0));
    voltear(tablero, carta(tablero, 2, 0)); // a miss: the turn passes
    QVERIFY(
        anuncios.hubo(QAccessible::NameChanged, hijo<QLabel>(tablero, QStringLiteral("Label1_0"))));
    QVERIFY(
        anuncios.hubo(QAccessible::NameChanged, hijo<QLabel>(tablero, QStringLiteral("Label1_1"))));
}

QTEST_MAIN(TPruebaTeclado)
#include "tst_teclado.moc"
