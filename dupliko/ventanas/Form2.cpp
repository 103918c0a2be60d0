#include "Form2.h"

#include "Disposicion.h"
#include "Medidas.h"
#include "PanelDibujo.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <cmath>

void Marco::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) {
        QGroupBox::mousePressEvent(evento);
        return;
    }
    pulsando_ = true;
    evento->accept();
}

void Marco::mouseReleaseEvent(QMouseEvent* evento) {
    const bool clic = pulsando_ && evento->button() == Qt::LeftButton &&
                      rect().contains(evento->position().toPoint());
    pulsando_ = false;
    if (clic)
        emit pulsado();
}

namespace {

const QColor GrisTablero(0xC0, 0xC0, 0xC0);

QLineEdit* nuevoMarcador(QWidget* padre, int index, const RectTwips& sitio) {
    QLineEdit* marcador = nuevoTexto(padre, QStringLiteral("Text1_%1").arg(index), 9.75, sitio);
    marcador->setEnabled(false);
    marcador->setAlignment(Qt::AlignCenter);
    return marcador;
}

} // namespace

Form2::Form2(Ventanas& ventanas)
    : Ventana(ventanas, IdVentana::Form2, QStringLiteral("Dupliko 1.0 - @QUOR"), 0, 0, Qt::Window),
      Dir1(QDir::currentPath()), tablero_(ventanas.contexto().modulo) {
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, GrisTablero);
    setPalette(fondo);
    setAutoFillBackground(true);
    colorPredeterminado_ = palette().color(QPalette::WindowText);
    resize(rectTwips(0, 0, 9600, 7200).size());

    // Labels first: the cards lie over them where they meet.
    Label1[0] =
        nuevaEtiqueta(this, QStringLiteral("Label1_0"), QString(), 13.5, true, {0, 0, 4095, 615});
    Label1[0]->setAutoFillBackground(true);
    Label1[1] = nuevaEtiqueta(this, QStringLiteral("Label1_1"), QString(), 13.5, true,
                              {6240, -120, 4455, 615});
    for (int i = 0; i < MaxCartas; ++i) {
        auto* marco = new Marco(this);
        marco->setObjectName(QStringLiteral("Frame1_%1").arg(i));
        auto* panel = new PanelDibujo(marco);
        panel->setObjectName(QStringLiteral("WebBrowser1_%1").arg(i));
        connect(marco, &Marco::pulsado, this, [this, i] { Frame1_Click(i); });
        Frame1[static_cast<std::size_t>(i)] = marco;
        WebBrowser1[static_cast<std::size_t>(i)] = panel;
    }
    Text1[0] = nuevoMarcador(this, 0, {360, 0, 495, 375});
    Text1[1] = nuevoMarcador(this, 1, {7200, 0, 495, 420});
}

bool Form2::Form_Load() {
    hide();
    for (int i = 0; i < MaxCartas; ++i) {
        Frame1[static_cast<std::size_t>(i)]->hide();
        WebBrowser1[static_cast<std::size_t>(i)]->hide();
    }
    tablero_.reiniciar();
    ColocarCartas();
    if (!FijarParejas())
        return false;
    tablero_.prepararJugadores();
    colocarJugadores();
    mostrarEstado();
    // Covers the screen's work area even where no window manager maximises it.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    show();
    ventanas().Close(IdVentana::Form3);
    return true;
}

void Form2::ColocarCartas() {
    const QSizeF pantalla = pantallaTwips();
    const std::vector<RectTwips> marcos =
        ::ColocarCartas(contexto().modulo.OpcionParejas, pantalla.width(), pantalla.height());
    for (std::size_t i = 0; i < marcos.size(); ++i) {
        const RectTwips& m = marcos[i];
        Frame1[i]->show();
        colocar(Frame1[i], m.left, m.top, m.width, m.height);
        const RectTwips p = panelDeMarco(m);
        colocar(WebBrowser1[i], p.left, p.top, p.width, p.height);
    }
}

bool Form2::FijarParejas() {
    return Repartir(NumParejasDeOpcion(contexto().modulo.OpcionParejas));
}

bool Form2::Repartir(int numParejas) {
    Contexto& c = contexto();
    c.azar.sembrar();
    const QString carpeta = carpetaDibujosTablero(Dir1, c.carpetaPrograma);
    const int totalDibujos = contarDibujos(carpeta);
    if (totalDibujos < numParejas) {
        c.avisos.mostrar(tituloPrograma(), QStringLiteral("NO ENCUENTRO LOS DIBUJOS"));
        c.salida.terminar();
        return false;
    }
    const Reparto reparto = repartir(numParejas, totalDibujos, c.azar);
    for (int m = 0; m < 2 * numParejas; ++m) {
        const int carta = reparto.Posiciones[static_cast<std::size_t>(m)];
        const int dibujo = reparto.Dibujos[static_cast<std::size_t>(m / 2)];
        WebBrowser1[static_cast<std::size_t>(carta)]->navegar(rutaDibujo(carpeta, dibujo));
    }
    tablero_.fijarParejas(numParejas, reparto.Parejas);
    return true;
}

void Form2::colocarJugadores() {
    Label1[0]->move(aPixeles(900), aPixeles(-25));
    if (contexto().modulo.unJugador())
        return;
    const double left = std::floor(pantallaTwips().width() / 3 * 2);
    Label1[1]->move(aPixeles(left), aPixeles(-25));
    const QRect caja = rectTwips(left - 700, 0, 495, 360);
    Text1[1]->setGeometry(caja);
}

void Form2::mostrarEstado() {
    for (int i = 0; i < 2 * tablero_.numParejas(); ++i)
        WebBrowser1[static_cast<std::size_t>(i)]->setVisible(tablero_.bocaArriba(i));
    for (std::size_t i = 0; i < 2; ++i) {
        const Etiqueta& e = tablero_.etiqueta(static_cast<int>(i));
        Label1[i]->setText(e.texto);
        colorTexto(Label1[i], e.color == ColorTexto::Rojo    ? QColor(255, 0, 0)
                              : e.color == ColorTexto::Negro ? QColor(0, 0, 0)
                                                             : colorPredeterminado_);
        const Marcador& m = tablero_.marcador(static_cast<int>(i));
        Text1[i]->setText(m.texto);
        Text1[i]->setVisible(m.visible);
    }
}

void Form2::Frame1_Click(int index) {
    // The end-of-game window closes this board while this handling still runs.
    Ventanas::Retencion retencion(ventanas(), this);
    const Jugada jugada = tablero_.voltear(index);
    if (jugada == Jugada::Ignorada)
        return;
    PanelDibujo* panel = WebBrowser1[static_cast<std::size_t>(index)];
    panel->show();
    if (jugada == Jugada::Primera)
        return;
    panel->repaint();
    if (jugada == Jugada::Fallo) {
        contexto().espera.esperar(2.0);
        tablero_.devolverFallo(index);
    }
    mostrarEstado();
    if (jugada == Jugada::UltimaPareja)
        ventanas().ShowModal(IdVentana::Form4);
}
