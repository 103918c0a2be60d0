// Every window of the real program on a real desktop (Xvfb with openbox),
// run under a dark desktop scheme (Qt's GTK platform theme with Adwaita
// dark), played through to the end of a 4-pair game by real input:
// - each fixed window holds every control of its design whole inside its
//   client area, under openbox's real frame, and is exactly as large as the
//   frame rule makes it: the designed outer size, grown just enough where a
//   control would be cut;
// - every text the platform could colour reads at 4.5:1 or more against its
//   ground, every button and text box edge at 3:1 or more, measured on the
//   screen; so does a card's edge, face down and between two face-up cards;
// - over AT-SPI, as a screen reader meets them, every window is a window
//   ("frame", or "dialog" for the modal end window) named by its title.

#include "BusAccesible.h"
#include "CartasEnPantalla.h"
#include "Contrastes.h"
#include "Disenos.h"
#include "Disposicion.h"
#include "Entregados.h"
#include "Escritorio.h"
#include "TamanoCliente.h"
#include "Twips.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace cartas_en_pantalla;

const QString TituloSplash = QStringLiteral("Dupliko 1.0 - @QUOR"); // also the board's
const QString TituloJugadores = QStringLiteral("Tus datos son");
const QString TituloParejas = QStringLiteral("Selecciona el número de parejas");
const QString TituloFin = QStringLiteral("Fin juego");
const QSize Pantalla(1280, 1024);
constexpr double MinimoTexto = 4.5;
constexpr double MinimoBorde = 3.0;

// What one window is measured for.
struct Medicion {
    QStringList fallos;
    void Texto(const QString& nombre, const QImage& captura, const QRect& caja,
               double minimo = MinimoTexto) {
        const double c = ContrasteTinta(captura.copy(caja));
        qInfo("  text %-28s %5.2f:1", qPrintable(nombre), c);
        if (c < minimo)
            fallos << QStringLiteral("%1: text %2:1").arg(nombre).arg(c, 0, 'f', 2);
    }
    QRect cliente; // of the window being measured, in screen coordinates
    void Borde(const QString& nombre, const QImage& captura, const QRect& caja) {
        const double c = ContrasteBorde(captura, caja, cliente);
        qInfo("  edge %-28s %5.2f:1", qPrintable(nombre), c);
        if (c < MinimoBorde)
            fallos << QStringLiteral("%1: edge %2:1").arg(nombre).arg(c, 0, 'f', 2);
    }
    // A button: its edge, and its caption inside the edge.
    void Boton(const QString& nombre, const QImage& captura, const QRect& caja) {
        Borde(nombre, captura, caja);
        Texto(nombre, captura, caja.adjusted(4, 4, -4, -4));
    }
    // The client area the frame rule gives: the design's outer size less the
    // frame the window manager reports, grown to the controls listed by
    // Dentro. The window takes that size once the window manager has framed
    // it: polled with a deadline. Then every control must lie inside it.
    // Returns the window as it is then: framed, moved and resized, so that
    // what is measured on the screen afterwards is measured where it stays;
    // its edges are measured against that client area (cliente).
    TVentanaX Regla(const TEscritorio& e, const TVentanaX& ventana, const Diseno::Tamano& tamano) {
        TVentanaX actual = ventana;
        Medida esperado;
        Medida marco;
        for (QDeadlineTimer fin(15000);; e.Esperar(100)) {
            const QStringList extension = e.Propiedad(ventana.Id, "_NET_FRAME_EXTENTS");
            if (extension.size() == 4) {
                marco = {extension[0].toInt() + extension[1].toInt(),
                         extension[2].toInt() + extension[3].toInt()};
                esperado = TamanoCliente({APixeles(tamano.ancho), APixeles(tamano.alto)}, marco,
                                         {controles.right() + 1, controles.bottom() + 1});
                for (const TVentanaX& v : e.Ventanas())
                    if (v.Id == ventana.Id)
                        actual = v;
                if (actual.Marco.size() == QSize(esperado.ancho, esperado.alto))
                    break;
            }
            if (fin.hasExpired())
                break;
        }
        qInfo("  frame %dx%d, client %dx%d, by the rule %dx%d", marco.ancho, marco.alto,
              actual.Marco.width(), actual.Marco.height(), esperado.ancho, esperado.alto);
        if (actual.Marco.size() != QSize(esperado.ancho, esperado.alto))
            fallos << QStringLiteral("%1: client %2x%3, the frame rule gives %4x%5")
                          .arg(ventana.Titulo)
                          .arg(actual.Marco.width())
                          .arg(actual.Marco.height())
                          .arg(esperado.ancho)
                          .arg(esperado.alto);
        for (const auto& [nombre, control] : lista)
            if (!QRect(QPoint(0, 0), actual.Marco.size()).contains(control))
                fallos << QStringLiteral("%1 (%2,%3 %4x%5) is cut by the client area %6x%7")
                              .arg(nombre)
                              .arg(control.x())
                              .arg(control.y())
                              .arg(control.width())
                              .arg(control.height())
                              .arg(actual.Marco.width())
                              .arg(actual.Marco.height());
        controles = QRect();
        lista.clear();
        cliente = actual.Marco;
        return actual;
    }
    QRect controles; // of the window being checked
    QList<QPair<QString, QRect>> lista;
    // Every control of the design, to lie whole in the client area (Regla).
    void Dentro(const QString& nombre, const TVentanaX&, const QRect& control) {
        controles |= control;
        lista.append({nombre, control});
    }
};

// A control of a design on the screen.
QRect enPantalla(const TVentanaX& ventana, const RectTwips& sitio) {
    return RectPixeles(sitio).translated(ventana.Marco.topLeft());
}

// The board: the maximised window with the splash window's title.
std::optional<TVentanaX> esperarTablero(const TEscritorio& e) {
    for (QDeadlineTimer fin(15000); !fin.hasExpired(); e.Esperar(100))
        for (const TVentanaX& v : e.Ventanas())
            if (v.Titulo == TituloSplash && v.Marco.width() > Pantalla.width() / 2)
                return v;
    return std::nullopt;
}

} // namespace

class TPruebaOscuro : public QObject {
    Q_OBJECT
private slots:
    void ventanasBajoEsquemaOscuro();

private:
    // The window's role and name as a screen reader meets it.
    void papel(const TBusAccesible& bus, const QString& titulo, const QString& esperado) {
        const auto accesible = bus.EsperarVentana(titulo);
        QVERIFY2(accesible, qPrintable(titulo + QStringLiteral(" is not on the bus")));
        qInfo("  AT-SPI: %s \"%s\"", qPrintable(accesible->Papel), qPrintable(accesible->Nombre));
        QCOMPARE(accesible->Papel, esperado);
    }
};

void TPruebaOscuro::ventanasBajoEsquemaOscuro() {
    QVERIFY2(TemaGtkInstalado(),
             "Qt's GTK platform theme is missing: scripts/install-deps installs it");
    QTemporaryDir carpeta;
    QVERIFY(CopiarProgramaEntregado(QStringLiteral(DUPLIKO_PROGRAMA),
                                    QDir(QStringLiteral(DUPLIKO_DIBUJOS)), QDir(carpeta.path())));
    TEscritorio e(Pantalla);
    QVERIFY2(e.Listo(), qPrintable(e.Error()));
    TBusAccesible bus(e.Pantalla());
    QVERIFY2(bus.Listo(), qPrintable(bus.Error()));
    // The program inherits this process's environment, the desktop's display added.
    AdoptarEsquemaOscuro(bus);
    QProcess* programa =
        e.Lanzar(QDir(carpeta.path()).filePath(QStringLiteral("Dupliko")), {}, carpeta.path());

    // The splash window.
    const auto mapeado = e.EsperarVentana(TituloSplash);
    QVERIFY(mapeado);
    qInfo("splash: client %dx%d", mapeado->Marco.width(), mapeado->Marco.height());
    Medicion m;
    m.Dentro(QStringLiteral("WebBrowser1"), *mapeado, RectPixeles(Diseno::Form5::WebBrowser1));
    m.Dentro(QStringLiteral("Label1 title"), *mapeado, RectPixeles(Diseno::Form5::Label1[0]));
    m.Dentro(QStringLiteral("Label1 date"), *mapeado, RectPixeles(Diseno::Form5::Label1[1]));
    m.Dentro(QStringLiteral("Command1"), *mapeado, RectPixeles(Diseno::Form5::Command1));
    const TVentanaX splash = m.Regla(e, *mapeado, Diseno::TamanoForm5);
    QImage captura = e.CapturaQuieta(splash.Marco);
    e.Guardar(captura, QStringLiteral("oscuro-dupliko-inicio"));
    m.Texto(QStringLiteral("\"Dupliko 1.0\""), captura,
            enPantalla(splash, Diseno::Form5::Label1[0]));
    m.Texto(QStringLiteral("\"QUOR - ABRIL 2001\""), captura,
            enPantalla(splash, Diseno::Form5::Label1[1]));
    m.Boton(QStringLiteral("CONTINUAR"), captura, enPantalla(splash, Diseno::Form5::Command1));
    QVERIFY2(m.fallos.isEmpty(), qPrintable(m.fallos.join(QStringLiteral("; "))));
    papel(bus, TituloSplash, QStringLiteral("frame"));
    if (QTest::currentTestFailed())
        return;

    // The players window, before and after choosing one player.
    e.Clic(enPantalla(splash, Diseno::Form5::Command1).center());
    const auto abierta = e.EsperarVentana(TituloJugadores);
    QVERIFY(abierta);
    qInfo("players: client %dx%d", abierta->Marco.width(), abierta->Marco.height());
    for (int i = 0; i < 2; ++i) {
        const QString nombre = QStringLiteral("Command1_%1").arg(i);
        m.Dentro(nombre, *abierta, RectPixeles(Diseno::Form3::Command1[std::size_t(i)]));
        m.Dentro(QStringLiteral("Frame1_%1").arg(i), *abierta,
                 RectPixeles(Diseno::Form3::Frame1[std::size_t(i)]));
    }
    m.Dentro(QStringLiteral("Command2"), *abierta, RectPixeles(Diseno::Form3::Command2));
    const TVentanaX jugadores = m.Regla(e, *abierta, Diseno::TamanoForm3);
    captura = e.CapturaQuieta(jugadores.Marco);
    e.Guardar(captura, QStringLiteral("oscuro-dupliko-jugadores"));
    m.Boton(QStringLiteral("\"1 jugador\""), captura,
            enPantalla(jugadores, Diseno::Form3::Command1[0]));
    m.Boton(QStringLiteral("\"2 jugadores\""), captura,
            enPantalla(jugadores, Diseno::Form3::Command1[1]));
    const QImage antes = captura.copy(jugadores.Marco);
    e.Clic(enPantalla(jugadores, Diseno::Form3::Command1[0]).center());
    QVERIFY2(!e.EsperarCambio(jugadores.Marco, antes).isNull(), "the name box did not open");
    e.Escribir(QStringLiteral("Ana"));
    captura = e.CapturaQuieta(jugadores.Marco);
    e.Guardar(captura, QStringLiteral("oscuro-dupliko-nombre"));
    const QPoint panel = RectPixeles(Diseno::Form3::Frame1[0]).topLeft();
    m.Texto(QStringLiteral("\"Nombre\""), captura,
            enPantalla(jugadores, Diseno::Form3::Label1[0]).translated(panel));
    const QRect caja = enPantalla(jugadores, Diseno::Form3::Text1[0]).translated(panel);
    m.Borde(QStringLiteral("name box"), captura, caja);
    m.Texto(QStringLiteral("name box \"Ana\""), captura, caja.adjusted(3, 3, -3, -3));
    m.Boton(QStringLiteral("ACEPTAR"), captura, enPantalla(jugadores, Diseno::Form3::Command2));
    QVERIFY2(m.fallos.isEmpty(), qPrintable(m.fallos.join(QStringLiteral("; "))));
    papel(bus, TituloJugadores, QStringLiteral("frame"));
    if (QTest::currentTestFailed())
        return;

    // The pair-count window.
    e.Tecla(QStringLiteral("Return"));
    const auto elegir = e.EsperarVentana(TituloParejas);
    QVERIFY(elegir);
    qInfo("pair count: client %dx%d", elegir->Marco.width(), elegir->Marco.height());
    for (std::size_t i = 0; i < 4; ++i)
        m.Dentro(QStringLiteral("Command1_%1").arg(i), *elegir,
                 RectPixeles(Diseno::Form1::Command1[i]));
    const TVentanaX parejas = m.Regla(e, *elegir, Diseno::TamanoForm1);
    captura = e.CapturaQuieta(parejas.Marco);
    e.Guardar(captura, QStringLiteral("oscuro-dupliko-parejas"));
    for (std::size_t i = 0; i < 4; ++i)
        m.Boton(QStringLiteral("Command1_%1").arg(i), captura,
                enPantalla(parejas, Diseno::Form1::Command1[i]));
    QVERIFY2(m.fallos.isEmpty(), qPrintable(m.fallos.join(QStringLiteral("; "))));
    papel(bus, TituloParejas, QStringLiteral("frame"));
    if (QTest::currentTestFailed())
        return;

    // The board: 4 pairs.
    e.Clic(enPantalla(parejas, Diseno::Form1::Command1[0]).center());
    const auto tablero = esperarTablero(e);
    QVERIFY(tablero);
    QList<QRect> cartas;
    for (const RectTwips& c :
         MarcosDeCartas(0, Pantalla.width() * TwipsPorPixel, Pantalla.height() * TwipsPorPixel))
        cartas << RectPixeles(c).translated(tablero->Marco.topLeft());
    captura = e.CapturaQuieta(tablero->Marco);
    m.cliente = tablero->Marco;
    e.Guardar(captura, QStringLiteral("oscuro-dupliko-tablero"));
    m.Borde(QStringLiteral("face-down card 4"), captura, cartas[4]);
    m.Borde(QStringLiteral("score box 0"), captura, enPantalla(*tablero, Diseno::Form2::Text1[0]));
    // Red on the board's grey, both fixed by the design: measured, not required.
    m.Texto(QStringLiteral("\"juegas Ana\" (design's red)"), captura,
            QRect(enPantalla(*tablero, Diseno::Form2::Label1[0]).topLeft() +
                      QPoint(APixeles(Diseno::Form2::LeftLabel1_0), 0),
                  QSize(200, 18)),
            1.0);
    papel(bus, TituloSplash, QStringLiteral("frame"));
    if (QTest::currentTestFailed())
        return;

    // Pairs from memory; the first two neighbours, face up together, keep an edge between them.
    QList<QImage> vistos(cartas.size());
    QList<bool> hechas(cartas.size(), false);
    const auto dibujo = [](const QImage& c, const QRect& carta) {
        return c.copy(QRect(0, 0, 100, 100).translated(carta.center() - QPoint(50, 50)));
    };
    const auto gemela = [&](int carta) {
        for (int otra = 0; otra < cartas.size(); ++otra)
            if (otra != carta && !hechas[otra] && !vistos[otra].isNull() &&
                vistos[otra] == vistos[carta])
                return otra;
        return -1;
    };
    bool bordeMedido = false;
    for (int intentos = 0; intentos < 40 && hechas.contains(false); ++intentos) {
        const int a = int(hechas.indexOf(false));
        captura = Voltear(e, cartas[a]);
        vistos[a] = dibujo(captura, cartas[a]);
        int b = gemela(a);
        if (b < 0)
            for (int otra = 0; otra < cartas.size() && b < 0; ++otra)
                if (otra != a && !hechas[otra] && vistos[otra].isNull())
                    b = otra;
        QVERIFY(b >= 0);
        captura = Voltear(e, cartas[b]);
        vistos[b] = dibujo(captura, cartas[b]);
        if (!bordeMedido && a == 0 && b == 1) {
            e.Guardar(captura, QStringLiteral("oscuro-dupliko-cartas-vueltas"));
            // The edge where the two cards meet, on a line where both pictures' grounds are white.
            const int x = cartas[1].left();
            for (int y = cartas[0].top() + 10; y < cartas[0].bottom() - 10 && !bordeMedido; ++y) {
                const QColor izquierda = captura.pixelColor(x - 5, y);
                const QColor derecha = captura.pixelColor(x + 4, y);
                if (izquierda != QColor(Qt::white) || derecha != QColor(Qt::white))
                    continue;
                double mayor = 1.0;
                QColor borde;
                for (int px = x - 3; px <= x + 2; ++px)
                    if (Contraste(captura.pixelColor(px, y), Qt::white) > mayor) {
                        mayor = Contraste(captura.pixelColor(px, y), Qt::white);
                        borde = captura.pixelColor(px, y);
                    }
                const double contraTablero = Contraste(borde, GrisTablero);
                qInfo("  edge between face-up cards %s: %.2f:1 on their white, %.2f:1 on the "
                      "board",
                      qPrintable(borde.name()), mayor, contraTablero);
                if (mayor < MinimoBorde || contraTablero < MinimoBorde)
                    m.fallos << QStringLiteral("face-up cards merge at row %1").arg(y);
                bordeMedido = true;
            }
            if (!bordeMedido)
                m.fallos << QStringLiteral("no white line across two face-up cards to measure");
        }
        // A pair stays face up; a miss turns both back after two seconds.
        if (vistos[a] == vistos[b]) {
            hechas[a] = hechas[b] = true;
        } else {
            QVERIFY2(
                e.EsperarQue([&] { return BocaAbajo(e, cartas[a]) && BocaAbajo(e, cartas[b]); }),
                "a miss stayed face up");
        }
        if (!hechas.contains(false))
            break;
    }
    QVERIFY2(m.fallos.isEmpty(), qPrintable(m.fallos.join(QStringLiteral("; "))));
    QVERIFY(bordeMedido);

    // The end window.
    const auto terminada = e.EsperarVentana(TituloFin);
    QVERIFY(terminada);
    qInfo("end: client %dx%d", terminada->Marco.width(), terminada->Marco.height());
    m.Dentro(QStringLiteral("Label1"), *terminada, RectPixeles(Diseno::Form4::Label1));
    m.Dentro(QStringLiteral("Label2"), *terminada, RectPixeles(Diseno::Form4::Label2));
    m.Dentro(QStringLiteral("Command1"), *terminada, RectPixeles(Diseno::Form4::Command1));
    m.Dentro(QStringLiteral("Command2"), *terminada, RectPixeles(Diseno::Form4::Command2));
    const TVentanaX fin = m.Regla(e, *terminada, Diseno::TamanoForm4);
    captura = e.CapturaQuieta(fin.Marco);
    e.Guardar(captura, QStringLiteral("oscuro-dupliko-fin"));
    m.Texto(QStringLiteral("result line"), captura, enPantalla(fin, Diseno::Form4::Label1));
    m.Boton(QStringLiteral("SEGUIR JUGANDO"), captura, enPantalla(fin, Diseno::Form4::Command1));
    m.Boton(QStringLiteral("FIN JUEGO"), captura, enPantalla(fin, Diseno::Form4::Command2));
    QVERIFY2(m.fallos.isEmpty(), qPrintable(m.fallos.join(QStringLiteral("; "))));
    papel(bus, TituloFin, QStringLiteral("dialog"));
    if (QTest::currentTestFailed())
        return;

    e.Clic(enPantalla(fin, Diseno::Form4::Command2).center()); // "FIN JUEGO"
    QVERIFY(programa->waitForFinished(15000));
}

QTEST_MAIN(TPruebaOscuro)
#include "tst_oscuro.moc"
