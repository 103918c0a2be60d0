#include "Form2.h"

#include "ArchivosDibujos.h"
#include "Controles.h"
#include "Disenos.h"
#include "Disposicion.h"
#include "PanelDibujo.h"
#include "Pantalla.h"
#include "Twips.h"
#include "Version.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <cstdio>

namespace {

const QColor GrisTablero(0xC0, 0xC0, 0xC0);

// A score box is display only: disabled, never focused, but drawn black on white
// (21:1) rather than in the faint colours of a disabled box.
QLineEdit* NuevoMarcador(QWidget* padre, int index, const RectTwips& sitio) {
    QLineEdit* marcador = NuevoTexto(padre, QStringLiteral("Text1_%1").arg(index), 9.75, sitio);
    marcador->setEnabled(false);
    QPalette paleta = marcador->palette();
    paleta.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    paleta.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    marcador->setPalette(paleta);
    marcador->setAlignment(Qt::AlignCenter);
    marcador->setFocusPolicy(Qt::NoFocus);
    return marcador;
}

} // namespace

Form2::Form2(Ventanas& ventanas)
    : Ventana(ventanas, IdVentana::Form2, QStringLiteral(DUPLIKO_NOMBRE_VERSION " - @QUOR"), 0, 0,
              Qt::Window),
      Dir1(QDir::currentPath()), tablero_(ventanas.Compartido().modulo) {
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, GrisTablero);
    setPalette(fondo);
    setAutoFillBackground(true);
    colorPredeterminado_ = palette().color(QPalette::WindowText);
    resize(RectPixeles(0, 0, Diseno::TamanoForm2.ancho, Diseno::TamanoForm2.alto).size());

    // Labels first: the cards lie over them where they meet.
    Label1[0] = NuevaEtiqueta(this, QStringLiteral("Label1_0"), QString(), 13.5, true,
                              Diseno::Form2::Label1[0]);
    Label1[0]->setAutoFillBackground(true);
    Label1[1] = NuevaEtiqueta(this, QStringLiteral("Label1_1"), QString(), 13.5, true,
                              Diseno::Form2::Label1[1]);
    // The cards cover all but the top line of the labels.
    for (EtiquetaAjustada* etiqueta : Label1)
        etiqueta->FijarLineasMaximas(1);
    // Created in index order, so Tab walks the cards in reading order.
    for (int i = 0; i < MaxCartas; ++i) {
        auto* marco = new Marco(i, this);
        connect(marco, &Marco::Pulsado, this, [this, i] { Frame1_Click(i); });
        connect(marco, &Marco::Desplazar, this, [this, i](Desplazamiento d) { MoverFoco(i, d); });
        connect(marco, &Marco::Entrada, this, &Form2::MostrarAnillo);
        Frame1[static_cast<std::size_t>(i)] = marco;
        WebBrowser1[static_cast<std::size_t>(i)] = marco->Panel();
    }
    Text1[0] = NuevoMarcador(this, 0, Diseno::Form2::Text1[0]);
    Text1[1] = NuevoMarcador(this, 1, Diseno::Form2::Text1[1]);
}

bool Form2::Form_Load() {
    hide();
    for (int i = 0; i < MaxCartas; ++i) {
        Frame1[static_cast<std::size_t>(i)]->hide();
        WebBrowser1[static_cast<std::size_t>(i)]->hide();
    }
    tablero_.Reiniciar();
    repartido_ = true;
    ColocarCartas();
    if (!FijarParejas())
        return false;
    tablero_.PrepararJugadores();
    ColocarJugadores();
    MostrarEstado();
    // Covers the screen's work area even where no window manager maximises it.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    show();
    Frame1[0]->setFocus(Qt::OtherFocusReason);
    CapaVentanas().Close(IdVentana::Form3);
    return true;
}

bool Form2::event(QEvent* evento) {
    // The client height is known for sure once the window system has framed
    // and maximised the board: each step may change it. The type is read
    // first: a deferred delete ends inside the base class with the board gone.
    const QEvent::Type tipo = evento->type();
    const bool recolocar = tipo == QEvent::Resize || tipo == QEvent::Move || tipo == QEvent::Show ||
                           tipo == QEvent::WindowStateChange;
    const bool resultado = Ventana::event(evento);
    if (recolocar && repartido_)
        ColocarCartas();
    return resultado;
}

int Form2::AltoCliente() const {
    QMargins marco = windowHandle() && isVisible() ? windowHandle()->frameMargins() : QMargins();
    // Before the board is framed its frame is taken to be as another
    // window's of the program: the players window is open while it deals.
    if (marco.isNull()) {
        for (const QWidget* ventana : QApplication::topLevelWidgets()) {
            if (ventana != this && ventana->isVisible() && ventana->windowHandle() &&
                !ventana->windowHandle()->frameMargins().isNull()) {
                marco = ventana->windowHandle()->frameMargins();
                break;
            }
        }
    }
    const bool maximizada = isVisible() && (windowState() & Qt::WindowMaximized);
    return AltoClienteTablero(screen()->availableGeometry().height(), marco.top() + marco.bottom(),
                              maximizada ? height() : 0);
}

void Form2::ColocarCartas() {
    const int opcion = Compartido().modulo.OpcionParejas;
    const QSizeF pantalla = PantallaTwips();
    const std::vector<RectTwips> marcos = MarcosDeCartas(
        opcion, pantalla.width(), AltoDeReparto(opcion, pantalla.height(), AltoCliente()));
    for (std::size_t i = 0; i < marcos.size(); ++i) {
        const RectTwips& m = marcos[i];
        Frame1[i]->show();
        Colocar(Frame1[i], m);
        Colocar(WebBrowser1[i], PanelDeMarco(m));
    }
}

bool Form2::FijarParejas() {
    return Repartir(NumParejasDeOpcion(Compartido().modulo.OpcionParejas));
}

bool Form2::Repartir(int numParejas) {
    Contexto& c = Compartido();
    std::optional<Baraja> baraja = PrepararBaraja(numParejas, Dir1, c.carpetaPrograma, c.azar);
    if (!baraja) {
        // The box keeps the design's one line; standard error says where and why.
        const LugaresDibujos lugares = LugaresTablero(Dir1, c.carpetaPrograma);
        std::fprintf(stderr, "%s\n", qUtf8Printable(ExplicarFaltaDibujos(lugares, numParejas)));
        c.avisos.Mostrar(TituloPrograma(), tr("NO ENCUENTRO LOS DIBUJOS"));
        c.salida.Terminar();
        return false;
    }
    baraja_ = std::move(*baraja);
    // In the order of the shuffle, as the deal loads them.
    for (const int carta : baraja_.reparto.Posiciones) {
        const int dibujo = baraja_.dibujos.at(static_cast<std::size_t>(carta));
        PanelDibujo* panel = WebBrowser1.at(static_cast<std::size_t>(carta));
        // A picture that cannot be read still tells its pair by name or number.
        panel->FijarSustituto(baraja_.nombres.value(dibujo, QString::number(dibujo)));
        panel->Navegar(baraja_.rutas.at(static_cast<std::size_t>(carta)));
    }
    tablero_.FijarParejas(numParejas, baraja_.reparto.Parejas);
    return true;
}

// With one player the second label is hidden and its score box is left where it was; MostrarEstado
// decides whether that box is visible. With two, the second label's left edge comes from the
// screen width, and its score box starts SeparacionText1_1 twips to the left of that.
void Form2::ColocarJugadores() {
    const Module1& m = Compartido().modulo;
    const auto puntosDe = [](const QString& nombre, int jugador) {
        return nombre.isEmpty() ? tr("Puntos del jugador %1").arg(jugador)
                                : tr("Puntos de %1").arg(nombre);
    };
    Label1[0]->move(APixeles(Diseno::Form2::LeftLabel1_0), APixeles(Diseno::Form2::TopLabel1));
    if (m.UnJugador()) {
        Text1[0]->setAccessibleName(tr("Parejas encontradas"));
        // Its caption stays empty for the whole game; hidden, nothing reads it.
        Label1[1]->hide();
        return;
    }
    Text1[0]->setAccessibleName(puntosDe(m.Nombre1, 1));
    Text1[1]->setAccessibleName(puntosDe(m.Nombre2, 2));
    const double left = LeftSegundoJugador(PantallaTwips().width());
    Label1[1]->move(APixeles(left), APixeles(Diseno::Form2::TopLabel1));
    Text1[1]->setGeometry(RectPixeles(left - Diseno::Form2::SeparacionText1_1, 0,
                                      Diseno::Form2::Text1[1].width, Diseno::Form2::AltoText1_1));
}

// FijarEstado also shows or hides the picture pane, so this one call turns the card on screen.
void Form2::MostrarCarta(int index) {
    const bool bocaArriba = tablero_.BocaArriba(index);
    const auto i = static_cast<std::size_t>(index);
    Frame1[i]->FijarEstado(TextoCarta(index, bocaArriba, baraja_.nombres, baraja_.dibujos[i]),
                           bocaArriba, tablero_.Emparejada(index));
}

void Form2::MostrarEstado() {
    // Two cards per pair: 6 pairs redraw indexes 0 to 11 and leave the unused cards alone.
    for (int i = 0; i < 2 * tablero_.NumParejas(); ++i)
        MostrarCarta(i);
    for (std::size_t i = 0; i < 2; ++i) {
        const Etiqueta& e = tablero_.EtiquetaDe(static_cast<int>(i));
        Label1[i]->setText(e.texto);
        PonerColorTexto(Label1[i], e.color == ColorTexto::Rojo    ? QColor(255, 0, 0)
                                   : e.color == ColorTexto::Negro ? QColor(0, 0, 0)
                                                                  : colorPredeterminado_);
        const Marcador& m = tablero_.MarcadorDe(static_cast<int>(i));
        Text1[i]->setText(m.texto);
        Text1[i]->setVisible(m.visible);
    }
    // The end-of-game window reads the points from the shared context.
    Contexto& c = Compartido();
    c.Puntos1 = tablero_.Puntos1();
    c.Puntos2 = tablero_.Puntos2();
}

// An ignored turn changes nothing on screen and a first card redraws only itself. A second card
// leads to the full refresh, after a two-second wait when the pair does not match.
void Form2::Frame1_Click(int index) {
    // The end-of-game window closes this board while this handling still runs.
    Ventanas::Retencion retencion(CapaVentanas(), this);
    const Jugada jugada = tablero_.Voltear(index);
    if (jugada == Jugada::Ignorada)
        return;
    MostrarCarta(index);
    if (jugada == Jugada::Primera)
        return;
    // Paints at once instead of leaving it to the event loop, so the second picture is on screen
    // before the wait or the end-of-game window.
    WebBrowser1[static_cast<std::size_t>(index)]->repaint();
    if (jugada == Jugada::Fallo) {
        Compartido().espera.Esperar(2.0);
        tablero_.DevolverFallo(index);
    }
    MostrarEstado();
    // Comes after MostrarEstado because Form4 reads Puntos1 and Puntos2 from the shared context as
    // it loads.
    if (jugada == Jugada::UltimaPareja)
        CapaVentanas().ShowModal(IdVentana::Form4, this);
}

// Every card gets the setting but only the one with the focus draws the ring, so the ring follows
// the focus without another call here.
void Form2::MostrarAnillo(bool anillo) {
    for (Marco* marco : Frame1)
        marco->FijarAnillo(anillo);
}

// The card that sent the key has already emitted Entrada(true), so the ring is on when the focus
// arrives.
void Form2::MoverFoco(int desde, Desplazamiento desplazamiento) {
    const int destino = CartaVecina(Compartido().modulo.OpcionParejas, desde, desplazamiento);
    Frame1[static_cast<std::size_t>(destino)]->setFocus(Qt::OtherFocusReason);
}
