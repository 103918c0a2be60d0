// The real program on a real desktop (Xvfb with openbox), driven by real X
// input and read back from screenshots: one player named "  Maximiliano
// Alejandro" goes from the splash window to the end of a 4-pair game, turning
// the cards with the mouse and pairing them from memory. On the way:
// - the fixed-size windows are offered no maximising by the window manager;
// - a face-down card's edge and the score box's digits are readable against
//   what lies behind them, measured on the screen;
// - the focus ring appears only once a key is used on the board, and goes at
//   a click;
// - the end window shows the whole number of attempts beside a shortened name;
// - the end window belongs to the board, and minimising it loses nothing.

#include "CartasEnPantalla.h"
#include "Controles.h"
#include "Disenos.h"
#include "Disposicion.h"
#include "Entregados.h"
#include "Escritorio.h"
#include "Twips.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

using namespace cartas_en_pantalla;

const QString TituloTablero = QStringLiteral("Dupliko 1.0 - @QUOR"); // also the splash window's
const QString TituloFin = QStringLiteral("Fin juego");
const QString Nombre = QStringLiteral("  Maximiliano Alejandro");
const QColor AmarilloAnillo(255, 220, 0);
const QSize Pantalla(1280, 1024);

// A control of a window design, on the screen.
QPoint centro(const TVentanaX& ventana, const RectTwips& sitio) {
    return RectPixeles(sitio).translated(ventana.Marco.topLeft()).center();
}

// Whether the window manager offers to maximise the window.
bool maximizable(const TEscritorio& e, const TVentanaX& ventana) {
    const QStringList acciones = e.Propiedad(ventana.Id, "_NET_WM_ALLOWED_ACTIONS");
    return acciones.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")) ||
           acciones.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT"));
}

// The window a window is transient for (WM_TRANSIENT_FOR), as a number; 0 if none.
qulonglong duenoDe(const TEscritorio& e, const TVentanaX& ventana) {
    QProcess xprop;
    xprop.setProcessEnvironment(e.Entorno());
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), ventana.Id, QStringLiteral("WM_TRANSIENT_FOR")});
    xprop.waitForFinished(20000);
    const QString salida = QString::fromUtf8(xprop.readAllStandardOutput());
    const qsizetype almohadilla = salida.indexOf(QStringLiteral("# "));
    return almohadilla < 0 ? 0 : salida.mid(almohadilla + 2).trimmed().toULongLong(nullptr, 0);
}

// The board: the maximised window with the splash window's title.
std::optional<TVentanaX> esperarTablero(const TEscritorio& e) {
    QDeadlineTimer fin(15000);
    do {
        for (const TVentanaX& v : e.Ventanas())
            if (v.Titulo == TituloTablero && v.Marco.width() > Pantalla.width() / 2)
                return v;
        e.Esperar(100);
    } while (!fin.hasExpired());
    return std::nullopt;
}

// The 8 cards of a 4-pair board, on the screen. The screen is 19200 x 15360
// twips: 2 rows of 4 cards 4650 twips wide from left 300, rows at 300 and
// 7530, both 6880 high; in pixels, every edge rounded to the nearest.
QList<QRect> cartasEnPantalla(const TVentanaX& tablero) {
    QList<QRect> cartas;
    for (const int top : {20, 502})
        for (const int left : {20, 330, 640, 950})
            cartas << QRect(left, top, 310, 459).translated(tablero.Marco.topLeft());
    return cartas;
}

// A face-up card's picture, from the middle of the card.
QImage dibujo(const QImage& captura, const QRect& carta) {
    return captura.copy(QRect(0, 0, 100, 100).translated(carta.center() - QPoint(50, 50)));
}

// The cards whose frame wears the focus ring: yellow along the top, where a
// picture never lies.
QList<int> cartasConAnillo(const QImage& captura, const QList<QRect>& cartas) {
    QList<int> conAnillo;
    for (int c = 0; c < cartas.size(); ++c) {
        int amarillos = 0;
        for (int x = cartas[c].left(); x <= cartas[c].right(); ++x)
            amarillos += captura.pixelColor(x, cartas[c].top() + 1) == AmarilloAnillo ? 1 : 0;
        if (amarillos > cartas[c].width() / 2)
            conAnillo << c;
    }
    return conAnillo;
}

// Contrast of the ink in a box against the box: the box's commonest colour
// against the colour that stands out most from it.
double contrasteTinta(const QImage& caja) {
    QHash<QRgb, int> cuenta;
    for (int y = 0; y < caja.height(); ++y)
        for (int x = 0; x < caja.width(); ++x)
            ++cuenta[caja.pixel(x, y)];
    QRgb fondo = 0;
    for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
        if (it.value() > cuenta.value(fondo))
            fondo = it.key();
    double mayor = 1.0;
    for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
        mayor = std::max(mayor, Contraste(QColor(it.key()), QColor(fondo)));
    return mayor;
}

// Whether texto, in the design's 24-point bold blue, is drawn whole somewhere
// in the region: the fully inked pixels of the text as this process draws it
// must match those on the screen, nearly all, at one place.
bool muestraTexto(const QImage& region, const QString& texto) {
    const QFont fuente = FuenteDiseno(24, true);
    const QFontMetrics medidas(fuente);
    QImage modelo(medidas.horizontalAdvance(texto), medidas.height(), QImage::Format_RGB32);
    modelo.fill(region.pixelColor(0, 0));
    {
        QPainter pintor(&modelo);
        pintor.setFont(fuente);
        pintor.setPen(Azul);
        pintor.drawText(0, medidas.ascent(), texto);
    }
    const auto tinta = [](QRgb p) { return qBlue(p) >= 200 && qRed(p) <= 60 && qGreen(p) <= 60; };
    QList<QPoint> puntos;
    QRect caja;
    for (int y = 0; y < modelo.height(); ++y)
        for (int x = 0; x < modelo.width(); ++x)
            if (tinta(modelo.pixel(x, y))) {
                puntos << QPoint(x, y);
                caja |= QRect(x, y, 1, 1);
            }
    for (QPoint& p : puntos)
        p -= caja.topLeft();
    const int tolerados = int(puntos.size() / 10);
    for (int dy = 0; dy + caja.height() <= region.height(); ++dy)
        for (int dx = 0; dx + caja.width() <= region.width(); ++dx) {
            int fallos = 0;
            for (const QPoint& p : puntos)
                if (!tinta(region.pixel(p.x() + dx, p.y() + dy)) && ++fallos > tolerados)
                    break;
            if (fallos <= tolerados)
                return true;
        }
    return false;
}

} // namespace

class TPruebaEscritorio : public QObject {
    Q_OBJECT
private slots:
    void partidaEnUnEscritorioReal();
};

void TPruebaEscritorio::partidaEnUnEscritorioReal() {
    QTemporaryDir carpeta;
    QVERIFY(CopiarProgramaEntregado(QStringLiteral(DUPLIKO_PROGRAMA),
                                    QDir(QStringLiteral(DUPLIKO_DIBUJOS)), QDir(carpeta.path())));
    TEscritorio e(Pantalla);
    QVERIFY2(e.Listo(), qPrintable(e.Error()));
    e.Lanzar(QDir(carpeta.path()).filePath(QStringLiteral("Dupliko")), {}, carpeta.path());

    // Splash, players and pair-count windows: fixed size, never maximised.
    const auto splash = e.EsperarVentana(TituloTablero);
    QVERIFY(splash);
    QVERIFY(!maximizable(e, *splash));
    QVERIFY2(e.EsperarDibujada(*splash), "the splash window was never drawn");
    e.Clic(centro(*splash, Diseno::Form5::Command1)); // "CONTINUAR"
    const auto jugadores = e.EsperarVentana(QStringLiteral("Tus datos son"));
    QVERIFY(jugadores);
    QVERIFY(!maximizable(e, *jugadores));
    QVERIFY2(e.EsperarDibujada(*jugadores), "the players window was never drawn");
    const QImage antesDeElegir = e.Captura().copy(jugadores->Marco);
    e.Clic(centro(*jugadores, Diseno::Form3::Command1[0])); // "1 jugador"
    // The choice shows the name box, which takes the keys.
    QVERIFY2(e.EsperarQue([&] { return e.Captura().copy(jugadores->Marco) != antesDeElegir; }),
             "choosing one player changed nothing");
    e.Escribir(Nombre);
    e.Tecla(QStringLiteral("Return")); // "ACEPTAR"
    const auto parejas = e.EsperarVentana(QStringLiteral("Selecciona el número de parejas"));
    QVERIFY(parejas);
    QVERIFY(!maximizable(e, *parejas));
    e.Clic(centro(*parejas, Diseno::Form1::Command1[0])); // "4 PAREJAS"

    const auto tablero = esperarTablero(e);
    QVERIFY(tablero);
    const QList<QRect> cartas = cartasEnPantalla(*tablero);
    QImage captura;
    QVERIFY2(e.EsperarQue([&] {
        captura = e.Captura();
        return std::all_of(cartas.begin(), cartas.end(),
                           [&](const QRect& carta) { return BocaAbajo(captura, carta); });
    }),
             "the cards were never dealt face down");
    e.Guardar(captura, QStringLiteral("dupliko-tablero"));
    // A face-down card without the focus: its edge against the board beside it.
    const QRect abajo = cartas[4];
    const QColor tablero0 = captura.pixelColor(abajo.left() - 5, abajo.center().y());
    QColor borde = tablero0; // the edge's pixel that stands out most, across its first three
    for (int x = abajo.left(); x < abajo.left() + 3; ++x) {
        const QColor c = captura.pixelColor(x, abajo.center().y());
        if (Contraste(c, tablero0) > Contraste(borde, tablero0))
            borde = c;
    }
    QCOMPARE(tablero0, GrisTablero);
    const double contrasteBorde = Contraste(borde, tablero0);
    qInfo("face-down card edge %s on the board %s: %.2f:1", qPrintable(borde.name()),
          qPrintable(tablero0.name()), contrasteBorde);
    QVERIFY(contrasteBorde >= 3.0);
    // The first card has the focus, but no ring until a key is used on the board.
    QCOMPARE(cartasConAnillo(captura, cartas), QList<int>());
    e.Tecla(QStringLiteral("Right"));
    e.EsperarQue([&] {
        captura = e.Captura();
        return !cartasConAnillo(captura, cartas).isEmpty();
    });
    e.Guardar(captura, QStringLiteral("dupliko-anillo-tras-tecla"));
    QCOMPARE(cartasConAnillo(captura, cartas), QList<int>{1});

    // Pairs from memory: turn the cards two by two, then match what was seen.
    QList<QImage> vistos(cartas.size());
    QList<bool> hechas(cartas.size(), false);
    int fallos = 0;
    for (int a = 0; a < cartas.size(); a += 2) {
        vistos[a] = dibujo(Voltear(e, cartas[a]), cartas[a]);
        if (a == 0) // a click hides the ring
            QCOMPARE(cartasConAnillo(e.Captura(), cartas), QList<int>());
        vistos[a + 1] = dibujo(Voltear(e, cartas[a + 1]), cartas[a + 1]);
        if (vistos[a] == vistos[a + 1]) {
            hechas[a] = hechas[a + 1] = true;
            continue;
        }
        ++fallos;
        QDeadlineTimer fin(10000);
        while (!BocaAbajo(e.Captura(), cartas[a + 1]) && !fin.hasExpired())
            e.Esperar(100);
    }
    for (int a = 0; a < cartas.size(); ++a)
        for (int b = a + 1; b < cartas.size() && !hechas[a]; ++b)
            if (!hechas[b] && vistos[a] == vistos[b]) {
                Voltear(e, cartas[a]);
                Voltear(e, cartas[b]);
                hechas[a] = hechas[b] = true;
            }
    QVERIFY2(!hechas.contains(false), "some card was never paired");

    // The end window, 2 seconds after the last pair.
    const auto fin = e.EsperarVentana(TituloFin);
    QVERIFY(fin);
    // The number of attempts is drawn whole, though the name does not fit.
    const QRect linea1 = RectPixeles(Diseno::Form4::Label1).translated(fin->Marco.topLeft());
    const QString intentos = QStringLiteral("con  %1 intentos").arg(4 + fallos);
    QVERIFY2(e.EsperarQue([&] {
        captura = e.Captura();
        return muestraTexto(captura.copy(linea1), intentos);
    }),
             qPrintable(intentos));
    e.Guardar(captura, QStringLiteral("dupliko-fin"));
    QVERIFY(!maximizable(e, *fin));
    QCOMPARE(duenoDe(e, *fin), tablero->Id.toULongLong());
    // The score box: its digits against the box.
    const QRect marcador = RectPixeles(Diseno::Form2::Text1[0])
                               .translated(tablero->Marco.topLeft())
                               .adjusted(3, 3, -3, -3);
    const double contrasteMarcador = contrasteTinta(captura.copy(marcador));
    qInfo("score box digits: %.2f:1", contrasteMarcador);
    QVERIFY(contrasteMarcador >= 4.5);

    // Minimised, the end window comes back with its board: nothing is lost.
    // The watch on the desktop sees it go before it is looked for again.
    TEspiaVentanas espia(e);
    QVERIFY2(espia.Listo(), "cannot watch the desktop");
    espia.Seguir(fin->Id);
    QVERIFY(e.Minimizar(fin->Id));
    QVERIFY2(e.EsperarQue([&] { return espia.Retiradas() > 0; }),
             "the end window was not minimised");
    QVERIFY2(e.EsperarQue([&] { return e.Visible(fin->Id) && e.Visible(tablero->Id); }),
             "the end window or its board did not come back");
    e.Guardar(e.Captura(), QStringLiteral("dupliko-fin-tras-minimizar"));
    e.Clic(centro(*fin, Diseno::Form4::Command1)); // "SEGUIR JUGANDO"
    QVERIFY(e.EsperarSinVentana(TituloFin));
    QVERIFY(e.EsperarVentana(QStringLiteral("Selecciona el número de parejas")));
    QVERIFY(e.EsperarSinVentana(TituloTablero));
}

QTEST_MAIN(TPruebaEscritorio)
#include "tst_escritorio.moc"
