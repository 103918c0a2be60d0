/*
 * Draws the board as a fixed grid of text cells, and supplies a picture that reports double clicks
 * and a coloured frame that ignores the mouse. In the grid, the left button and the movement keys
 * both go through MoverActual, which changes the current cell, and then emit Click, which carries
 * no cell. PonerCelda only stores a text and asks for a repaint; paintEvent draws from the stored
 * texts.
 */
#include "UControlesTolvara.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Paso = TRejilla::Lado + TRejilla::Linea;

const QColor ColorLineas(0xC0, 0xC0, 0xC0);
const QColor ColorMarcaActual(0xFF, 0xFF, 0xC0);

// The cell index along one axis for a coordinate inside the frame.
int Indice(int coordenada, int cuantas) {
    // The line after a cell counts as part of it, and the clamp puts presses on the frame into the
    // nearest cell.
    return std::clamp((coordenada - TRejilla::Borde) / Paso, 0, cuantas - 1);
}

} // namespace

TRejilla::TRejilla(QWidget* padre) : QWidget(padre) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

QSize TRejilla::sizeHint() const {
    return {2 * Borde + Columnas * Paso - Linea, 2 * Borde + Filas * Paso - Linea};
}

QString TRejilla::Cells(int col, int fila) const {
    return celdas_[fila * Columnas + col];
}

void TRejilla::PonerCelda(int col, int fila, const QString& texto) {
    celdas_[fila * Columnas + col] = texto;
    update(RectCelda(col, fila));
}

QRect TRejilla::RectCelda(int col, int fila) const {
    return {Borde + col * Paso, Borde + fila * Paso, Lado, Lado};
}

bool TRejilla::MoverActual(int col, int fila) {
    // Clamping turns a step past the edge into no move: Left in column 0 asks for -1, gets 0 and
    // returns false, so the key emits no Click.
    col = std::clamp(col, 0, Columnas - 1);
    fila = std::clamp(fila, 0, Filas - 1);
    if (col == col_ && fila == fila_)
        return false;
    // The old cell is marked for repainting before col_ and fila_ change, or its focus mark would
    // stay on screen.
    update(RectCelda(col_, fila_));
    col_ = col;
    fila_ = fila;
    update(RectCelda(col_, fila_));
    return true;
}

void TRejilla::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton)
        return;
    const QPoint punto = evento->position().toPoint();
    MoverActual(Indice(punto.x(), Columnas), Indice(punto.y(), Filas));
    // Lets mouseReleaseEvent tell a click that began here from a stray release. The cell is fixed
    // now; where the button comes up does not matter.
    pulsado_ = true;
}

void TRejilla::mouseDoubleClickEvent(QMouseEvent* evento) {
    // The second press of a double click is a press like any other.
    mousePressEvent(evento);
}

void TRejilla::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton || !pulsado_)
        return;
    pulsado_ = false;
    emit Click();
}

void TRejilla::keyPressEvent(QKeyEvent* evento) {
    int col = col_;
    int fila = fila_;
    switch (evento->key()) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        fila = 0;
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        fila = 1;
        break;
    case Qt::Key_Home:
        col = 0;
        break;
    case Qt::Key_End:
        col = Columnas - 1;
        break;
    default:
        QWidget::keyPressEvent(evento);
        return;
    }
    // Unlike the mouse, a key emits Click only when the cell has changed.
    if (MoverActual(col, fila))
        emit Click();
}

void TRejilla::PintarMarco(QPainter& pintor) const {
    // A sunken 3-D edge: dark above and to the left, light below and right.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const auto borde = [&](const QRect& caja, const QColor& oscuro, const QColor& claro) {
        pintor.setPen(oscuro);
        pintor.drawLine(caja.topLeft(), caja.topRight());
        pintor.drawLine(caja.topLeft(), caja.bottomLeft());
        pintor.setPen(claro);
        pintor.drawLine(caja.bottomLeft(), caja.bottomRight());
        pintor.drawLine(caja.topRight(), caja.bottomRight());
    };
    borde(r, QColor(0x80, 0x80, 0x80), Qt::white);
    borde(r.adjusted(1, 1, -1, -1), QColor(0x40, 0x40, 0x40), QColor(0xDF, 0xDF, 0xDF));
}

void TRejilla::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), ColorLineas);
    PintarMarco(pintor);
    pintor.setFont(font());
    for (int fila = 0; fila < Filas; ++fila) {
        for (int col = 0; col < Columnas; ++col) {
            const QRect caja = RectCelda(col, fila);
            pintor.fillRect(caja, palette().color(QPalette::Base));
            pintor.setPen(palette().color(QPalette::Text));
            pintor.drawText(caja, Qt::AlignCenter, Cells(col, fila));
        }
    }
    if (hasFocus()) {
        pintor.setPen(QPen(ColorMarcaActual, 1, Qt::DotLine));
        // drawRect covers one pixel more than the width it is given, so -3 on the right matches 2
        // on the left.
        pintor.drawRect(RectCelda(col_, fila_).adjusted(2, 2, -3, -3));
    }
}

TImagen::TImagen(QWidget* padre) : QLabel(padre) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

void TImagen::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton)
        emit DobleClic();
}

TRectangulo::TRectangulo(QWidget* padre, const QColor& color, int grosor)
    : QWidget(padre), color_(color), grosor_(grosor) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRectangulo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    // The pen is centred on its path, so half its width inwards keeps the stroke inside the
    // widget: a 3-pixel frame is inset by 1.5 and covers pixels 0 to 2.
    const qreal medio = grosor_ / 2.0;
    pintor.setPen(QPen(color_, grosor_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(QRectF(rect()).adjusted(medio, medio, -medio, -medio));
}
