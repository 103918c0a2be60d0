// The real program on a real desktop (Xvfb with openbox) under a dark desktop
// scheme (Qt's GTK platform theme with Adwaita dark), read from the screen
// and over a private AT-SPI bus as a screen reader reads it:
// - every text of the window whose colours the platform could change reads
//   at 4.5:1 or more against its ground; the texts whose colours the design
//   fixes both ways are measured and reported;
// - the menu bar and the message boxes follow the desktop's scheme and stay
//   readable;
// - the window is a "frame" named "Juego TOLVARA", and each box (the
//   machine's announcement and the help, titled "Tolvara", and the leave
//   question, titled "Confirm") a window of its own named by its title.

#include "BusAccesible.h"
#include "Contrastes.h"
#include "Escritorio.h"
#include "PantallaTolvara.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

namespace {

using namespace pantalla_tolvara;

constexpr double MinimoTexto = 4.5;
// The roles a screen reader announces as a new window with its name.
const QStringList PapelesVentana{QStringLiteral("frame"), QStringLiteral("dialog"),
                                 QStringLiteral("alert")};

} // namespace

class TPruebaOscuroTolvara : public QObject {
    Q_OBJECT
private slots:
    void ventanaYCajasBajoEsquemaOscuro();

private:
    QStringList fallos_;
    void Texto(const QString& nombre, const QImage& captura, const QRect& caja,
               double minimo = MinimoTexto) {
        const double c = ContrasteTinta(captura.copy(caja));
        qInfo("  text %-36s %5.2f:1", qPrintable(nombre), c);
        if (c < minimo)
            fallos_ << QStringLiteral("%1: text %2:1").arg(nombre).arg(c, 0, 'f', 2);
    }
    void Borde(const QString& nombre, const QImage& captura, const QRect& caja) {
        qInfo("  edge %-36s %5.2f:1 (the design's colours)", qPrintable(nombre),
              ContrasteBorde(captura, caja));
    }
    // A box of the program: a window to screen readers, its text readable.
    void Caja_(const TEscritorio& e, const TBusAccesible& bus, const QString& nombre,
               const QString& titulo = Caja) {
        const auto caja = e.EsperarVentana(titulo);
        QVERIFY2(caja, qPrintable(nombre));
        const auto accesible = bus.EsperarVentana(titulo);
        QVERIFY2(accesible, qPrintable(nombre + QStringLiteral(": not on the bus")));
        qInfo("  %s: AT-SPI %s \"%s\"", qPrintable(nombre), qPrintable(accesible->Papel),
              qPrintable(accesible->Nombre));
        QVERIFY2(PapelesVentana.contains(accesible->Papel), qPrintable(accesible->Papel));
        const QImage captura = e.CapturaQuieta(caja->Marco);
        e.Guardar(captura, QStringLiteral("oscuro-vendrilo-") + nombre);
        // The text line above the buttons.
        Texto(nombre, captura, caja->Marco.adjusted(0, 0, 0, -caja->Marco.height() / 2));
    }
};

void TPruebaOscuroTolvara::ventanaYCajasBajoEsquemaOscuro() {
    QVERIFY2(TemaGtkInstalado(),
             "Qt's GTK platform theme is missing: scripts/install-deps installs it");
    TEscritorio e;
    QVERIFY2(e.Listo(), qPrintable(e.Error()));
    TBusAccesible bus(e.Pantalla());
    QVERIFY2(bus.Listo(), qPrintable(bus.Error()));
    // The program inherits this process's environment, the desktop's display added.
    AdoptarEsquemaOscuro(bus);
    e.Lanzar(QStringLiteral(TOLVARA_PROGRAMA));

    const auto ventana = e.EsperarVentana(Principal);
    QVERIFY(ventana);
    const auto marco = bus.EsperarVentana(Principal);
    QVERIFY2(marco, "the window is not on the bus");
    qInfo("window: AT-SPI %s \"%s\"", qPrintable(marco->Papel), qPrintable(marco->Nombre));
    QCOMPARE(marco->Papel, QStringLiteral("frame"));

    // A game, so that every cell and score shows its text.
    e.Tecla(QStringLiteral("F2"));
    const QImage captura = e.CapturaQuieta(ventana->Marco);
    e.Guardar(captura, QStringLiteral("oscuro-vendrilo"));
    const QPoint cliente = OrigenTablero(ventana->Marco);
    const auto en = [&](int x, int y, int ancho, int alto) {
        return QRect(x, y, ancho, alto).translated(cliente);
    };
    Texto(QStringLiteral("Label1 \"Máquina\""), captura, en(136, 8, 113, 27));
    Texto(QStringLiteral("LPuntosMaq"), captura, en(248, 8, 57, 27));
    Texto(QStringLiteral("Label2 \"Usuario\""), captura, en(136, 144, 113, 27));
    Texto(QStringLiteral("LPuntosUsu"), captura, en(248, 144, 57, 27));
    Texto(QStringLiteral("Label3 \"Turno\""), captura, en(26, 34, 50, 20));
    // Maroon on olive, both fixed by the design: measured, not required.
    Texto(QStringLiteral("a cell (the design's maroon on olive)"), captura,
          en(112 + 2 + 2 * 43 + 6, 48 + 2 + 6, 28, 28), 1.0);
    Texto(QStringLiteral("menu bar (the desktop's)"), captura,
          QRect(ventana->Marco.topLeft(), QSize(120, ventana->Marco.height() - AltoCliente)));
    Borde(QStringLiteral("SGTablero"), captura, en(112, 48, 259, 87));
    Borde(QStringLiteral("Shape1 (turn square)"), captura, en(32, 64, 41, 41));
    QVERIFY2(fallos_.isEmpty(), qPrintable(fallos_.join(QStringLiteral("; "))));

    // The boxes: the machine's announcement, the help, the leave question.
    e.Tecla(QStringLiteral("F3"));
    Caja_(e, bus, QStringLiteral("anuncio"));
    e.Tecla(QStringLiteral("Return"));
    QVERIFY(e.EsperarSinVentana(Caja));
    e.Tecla(QStringLiteral("F1"));
    Caja_(e, bus, QStringLiteral("ayuda"));
    e.Tecla(QStringLiteral("Return"));
    QVERIFY(e.EsperarSinVentana(Caja));
    e.Tecla(QStringLiteral("ctrl+s"));
    Caja_(e, bus, QStringLiteral("salir"), QStringLiteral("Confirm"));
    QVERIFY2(fallos_.isEmpty(), qPrintable(fallos_.join(QStringLiteral("; "))));
}

QTEST_MAIN(TPruebaOscuroTolvara)
#include "tst_oscuro_tolvara.moc"
