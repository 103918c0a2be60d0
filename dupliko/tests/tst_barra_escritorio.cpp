// The board on a desktop with a panel (Xvfb with openbox, whose work area
// leaves out the bottom of the screen as a desktop panel does): the board
// takes the work area less its title bar, and every row of cards, the last
// one too, shows whole inside it, its bottom edge on the screen.

#include "Disenos.h"
#include "Disposicion.h"
#include "Entregados.h"
#include "Escritorio.h"
#include "Twips.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

const QString TituloTablero = QStringLiteral("Dupliko 1.0 - @QUOR"); // also the splash window's
const QSize Pantalla(1280, 1024);
// Taller than GNOME's and KDE's panels: with the title bar, the last row laid
// out for the whole screen would be cut at every pair count tried here.
constexpr int AltoBarra = 72;

// The window manager's work area (_NET_WORKAREA of the first desktop), as
// xprop reads it; empty when it has none.
QRect AreaDeTrabajo(const TEscritorio& e) {
    const QString salida = e.Ejecutar(QStringLiteral("xprop"),
                                      {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})
                               .Salida;
    const QStringList valores = salida.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    if (valores.size() < 4)
        return {};
    return QRect(valores[0].trimmed().toInt(), valores[1].trimmed().toInt(),
                 valores[2].trimmed().toInt(), valores[3].trimmed().toInt());
}

// A panel's height kept out of the work area along the bottom of the screen,
// as a desktop panel does: openbox's own margin, set in its configuration and
// read again by the running window manager.
bool ReservarBarra(const TEscritorio& e) {
    QFile sistema(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    if (!sistema.open(QIODevice::ReadOnly))
        return false;
    QString rc = QString::fromUtf8(sistema.readAll());
    const QString margen = QStringLiteral("<margins>\n  <top>0</top>\n  <bottom>0</bottom>");
    if (!rc.contains(margen))
        return false;
    rc.replace(margen,
               QStringLiteral("<margins>\n  <top>0</top>\n  <bottom>%1</bottom>").arg(AltoBarra));
    const QDir carpeta(e.Entorno().value(QStringLiteral("XDG_CONFIG_HOME")));
    if (!carpeta.mkpath(QStringLiteral("openbox")))
        return false;
    QFile propio(carpeta.filePath(QStringLiteral("openbox/rc.xml")));
    if (!propio.open(QIODevice::WriteOnly) || propio.write(rc.toUtf8()) < 0)
        return false;
    propio.close();
    return e.Ejecutar(QStringLiteral("openbox"), {QStringLiteral("--reconfigure")}).Bien;
}

QPoint centro(const TVentanaX& ventana, const RectTwips& sitio) {
    return RectPixeles(sitio).translated(ventana.Marco.topLeft()).center();
}

// The card edge's dark grey against the board's light grey.
bool esBorde(QColor c) {
    return c.red() < 0x80 && c.green() < 0x80 && c.blue() < 0x80;
}

// Whether the card whose left edge is at x (screen) and whose middle is at
// xMedio shows its bottom edge inside the client area: the lowest pixel of
// its left edge there must be one of a line across the card. A card cut by
// the client's bottom has its sides run down to it, with the board's grey
// between them.
bool bordeInferiorVisible(const QImage& captura, const QRect& cliente, int x, int xMedio,
                          int& hueco) {
    for (int y = cliente.bottom(); y > cliente.top(); --y) {
        if (esBorde(captura.pixelColor(x, y))) {
            hueco = cliente.bottom() - y;
            return esBorde(captura.pixelColor(xMedio, y));
        }
    }
    return false;
}

} // namespace

class TPruebaBarraEscritorio : public QObject {
    Q_OBJECT
private slots:
    void ultimaFilaEntera_data();
    void ultimaFilaEntera();
};

void TPruebaBarraEscritorio::ultimaFilaEntera_data() {
    QTest::addColumn<int>("opcion");
    QTest::addColumn<int>("columnas");
    QTest::newRow("4 pairs") << 0 << 4;
    QTest::newRow("6 pairs") << 1 << 4;
    QTest::newRow("12 pairs") << 3 << 6;
}

void TPruebaBarraEscritorio::ultimaFilaEntera() {
    QFETCH(int, opcion);
    QFETCH(int, columnas);
    QTemporaryDir carpeta;
    QVERIFY(CopiarProgramaEntregado(QStringLiteral(DUPLIKO_PROGRAMA),
                                    QDir(QStringLiteral(DUPLIKO_DIBUJOS)), QDir(carpeta.path())));
    TEscritorio e(Pantalla);
    QVERIFY2(e.Listo(), qPrintable(e.Error()));
    QVERIFY2(e.EsperarQue([&] { return !AreaDeTrabajo(e).isEmpty(); }),
             "the window manager gives no work area");
    QVERIFY(ReservarBarra(e));
    const QRect trabajo(0, 0, Pantalla.width(), Pantalla.height() - AltoBarra);
    QRect area;
    QVERIFY2(e.EsperarQue([&] { return (area = AreaDeTrabajo(e)) == trabajo; }),
             qPrintable(QStringLiteral("the window manager's work area is %1,%2 %3x%4")
                            .arg(area.x())
                            .arg(area.y())
                            .arg(area.width())
                            .arg(area.height())));

    e.Lanzar(QDir(carpeta.path()).filePath(QStringLiteral("Dupliko")), {}, carpeta.path());
    const auto splash = e.EsperarVentana(TituloTablero);
    QVERIFY(splash);
    QVERIFY2(e.EsperarDibujada(*splash), "the splash window was never drawn");
    e.Clic(centro(*splash, Diseno::Form5::Command1)); // "CONTINUAR"
    const auto jugadores = e.EsperarVentana(QStringLiteral("Tus datos son"));
    QVERIFY(jugadores);
    QVERIFY2(e.EsperarDibujada(*jugadores), "the players window was never drawn");
    const QImage antesDeElegir = e.Captura(jugadores->Marco);
    e.Clic(centro(*jugadores, Diseno::Form3::Command1[0])); // "1 jugador"
    QVERIFY2(e.EsperarQue([&] { return e.Captura(jugadores->Marco) != antesDeElegir; }),
             "choosing one player changed nothing");
    e.Escribir(QStringLiteral("Ana"));
    e.Tecla(QStringLiteral("Return")); // "ACEPTAR"
    const auto parejas = e.EsperarVentana(QStringLiteral("Selecciona el número de parejas"));
    QVERIFY(parejas);
    QVERIFY2(e.EsperarDibujada(*parejas), "the pairs window was never drawn");
    e.Clic(centro(*parejas, Diseno::Form1::Command1.at(static_cast<std::size_t>(opcion))));

    // The board, maximised in the work area under its title bar.
    std::optional<TVentanaX> tablero;
    QVERIFY2(e.EsperarQue([&] {
        tablero.reset();
        for (const TVentanaX& v : e.Ventanas())
            if (v.Titulo == TituloTablero && v.Marco.width() > Pantalla.width() / 2)
                tablero = v;
        return tablero && tablero->Marco.top() > 0 && trabajo.contains(tablero->Marco);
    }),
             "the board did not fill the work area");
    const QRect cliente = tablero->Marco;

    // The columns lie where the design puts them; the rows are what is checked.
    const std::vector<RectTwips> marcos =
        MarcosDeCartas(opcion, Pantalla.width() * TwipsPorPixel, Pantalla.height() * TwipsPorPixel);
    QImage captura;
    int hueco = 0;
    const auto enteras = [&] {
        captura = e.Captura();
        for (std::size_t i = marcos.size() - static_cast<std::size_t>(columnas); i < marcos.size();
             ++i) {
            const QRect carta = RectPixeles(marcos[i]).translated(cliente.topLeft());
            if (!bordeInferiorVisible(captura, cliente, carta.left(), carta.center().x(), hueco))
                return false;
        }
        return true;
    };
    const bool enteraUltima = e.EsperarQue(enteras);
    e.Guardar(captura, QStringLiteral("dupliko-barra-%1").arg(opcion));
    QVERIFY2(enteraUltima,
             qPrintable(QStringLiteral("the last row of cards is cut by the bottom of the board "
                                       "(client area %1 px high from y %2)")
                            .arg(cliente.height())
                            .arg(cliente.top())));
    qInfo("client area %d px high; last row's bottom edge %d px above its bottom", cliente.height(),
          hueco);
}

QTEST_GUILESS_MAIN(TPruebaBarraEscritorio)
#include "tst_barra_escritorio.moc"
