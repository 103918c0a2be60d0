/*
 * Draws the board and turns mouse and keyboard input into a current cell and the Click signal.
 * Input goes through MoverActual, which limits the position, repaints the two cells concerned and
 * tells screen readers; listeners of Click then read the cell from Col and Row. Texts arrive
 * through PonerCelda into celdas_, and paintEvent draws either those or the snapshot taken by
 * Retener. Pixel positions derive from the one step between cells, used in both directions by
 * RectCelda and Indice.
 */
#include "URejillaTolvara.h"

#include "UAccesibleTolvara.h"
#include "UTextosTolvara.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Distance from one cell's left or top edge to the next: 40 + 3 = 43 pixels.
constexpr int Paso = TRejilla::Lado + TRejilla::Linea;

const QColor ColorLineas(0xC0, 0xC0, 0xC0);
const QColor ColorMarcaActual(0xFF, 0xFF, 0x00);
// The frame of the current cell: this wide, this far inside the cell's edge.
constexpr int AnchoMarca = 3;
// Together with AnchoMarca this also sets where the tints begin, so frame and tint never overlap.
constexpr int MargenMarca = 1;
// The tints of the two marks, by TRejilla::TMarca. Both are light enough for
// the maroon numbers (8:1) and stand out from the olive cell (3:1).
const QColor ColoresMarca[] = {QColor(0xCC, 0xE0, 0xFF), QColor(0xFF, 0xD8, 0xA0)};

// The cell index along one axis for a coordinate inside the frame.
int Indice(int coordenada, int cuantas) {
    // The step includes the line after a cell, so x = 44, the last pixel of the first line, gives
    // (44 - 2) / 43 = 0, and x = 45 gives 1. The clamp keeps points on the border, or outside the
    // widget, within the valid cells.
    return std::clamp((coordenada - TRejilla::Borde) / Paso, 0, cuantas - 1);
}

// The place of a cell in the row-major table of texts.
std::size_t PosicionCelda(int col, int fila) {
    // Cell (2, 1) is at 1 * 6 + 2 = 8. Nothing is checked here, so callers must pass a column from
    // 0 to 5 and a row of 0 or 1.
    return static_cast<std::size_t>(fila) * std::size_t{TRejilla::Columnas} +
           static_cast<std::size_t>(col);
}

} // namespace

TRejilla::TRejilla(QWidget* padre) : QWidget(padre) {
    InstalarAccesibilidad();
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before painting, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

QSize TRejilla::sizeHint() const {
    // The last cell of each axis has no line after it, hence the subtraction: 4 + 6 * 43 - 3 = 259
    // wide and 4 + 2 * 43 - 3 = 87 high.
    return {2 * Borde + Columnas * Paso - Linea, 2 * Borde + Filas * Paso - Linea};
}

QString TRejilla::Cells(int col, int fila) const {
    return celdas_[PosicionCelda(col, fila)];
}

void TRejilla::PonerCelda(int col, int fila, const QString& texto) {
    QString& celda = celdas_[PosicionCelda(col, fila)];
    // Requested even when the text is the same; only the accessibility events below depend on a
    // real change. While the grid is held, the repaint still shows the old text, but screen
    // readers are told the new one at once.
    update(RectCelda(col, fila));
    if (celda == texto)
        return;
    celda = texto;
    const int indice = TAccesibleRejilla::Indice(col, fila);
    // The seeds are part of the cell's spoken name as well as its value, so both changes are
    // reported. The text is stored first, so that a reader asking back gets the new one.
    QAccessibleEvent nombre(this, QAccessible::NameChanged);
    nombre.setChild(indice);
    QAccessible::updateAccessibility(&nombre);
    QAccessibleValueChangeEvent valor(this, texto);
    valor.setChild(indice);
    QAccessible::updateAccessibility(&valor);
}

void TRejilla::Retener() {
    // A second call while held keeps the first snapshot, so calls do not nest: a single Soltar
    // ends the hold.
    if (!vistas_)
        vistas_ = celdas_;
}

void TRejilla::Soltar() {
    if (!vistas_)
        return;
    vistas_.reset();
    // Any number of cells may have been written during the hold, so the whole grid is repainted.
    update();
}

QString TRejilla::NombreCelda(int col, int fila) const {
    bool esNumero = false;
    // An empty or non-numeric text fails the conversion, and then only the cell is named; "0" is a
    // number and is read as a count.
    const int semillas = Cells(col, fila).toInt(&esNumero);
    return QString::fromStdString(
        Textos::NombreCasilla(col, fila, esNumero ? std::optional<int>(semillas) : std::nullopt));
}

void TRejilla::Marcar(TMarca marca, int col, int fila) {
    CambiarMarca(marca, QPoint(col, fila));
}

void TRejilla::Desmarcar(TMarca marca) {
    CambiarMarca(marca, std::nullopt);
}

std::optional<QPoint> TRejilla::Marca(TMarca marca) const {
    return marcas_[static_cast<std::size_t>(marca)];
}

void TRejilla::CambiarMarca(TMarca marca, std::optional<QPoint> celda) {
    std::optional<QPoint>& actual = marcas_[static_cast<std::size_t>(marca)];
    if (actual == celda)
        return;
    // The new mark is in place before any event goes out, so DescripcionCelda already answers with
    // the new state. Moving the mark from one cell to another updates both; setting it for the
    // first time, or clearing it, updates one.
    const std::optional<QPoint> antes = std::exchange(actual, celda);
    for (const std::optional<QPoint>& cambia : {antes, celda}) {
        if (!cambia)
            continue;
        update(RectCelda(cambia->x(), cambia->y()));
        if (marca == TMarca::Jugada) {
            QAccessibleEvent descripcion(this, QAccessible::DescriptionChanged);
            descripcion.setChild(TAccesibleRejilla::Indice(cambia->x(), cambia->y()));
            QAccessible::updateAccessibility(&descripcion);
        }
    }
}

QString TRejilla::DescripcionCelda(int col, int fila) const {
    // An absent mark compares unequal to every point, so without a last move all descriptions are
    // empty.
    return Marca(TMarca::Jugada) == QPoint(col, fila) ? Textos::Traducido(Textos::UltimaJugada)
                                                      : QString();
}

QRect TRejilla::RectCelda(int col, int fila) const {
    // The inverse of Indice for a cell's first pixel: cell (2, 1) starts at x = 2 + 2 * 43 = 88
    // and y = 2 + 43 = 45.
    return {Borde + col * Paso, Borde + fila * Paso, Lado, Lado};
}

// Returns true only if the current cell really changed, which the keyboard code uses to decide
// whether to emit Click. Values out of range are moved to the nearest cell, so callers may step
// past an edge.
bool TRejilla::MoverActual(int col, int fila) {
    col = std::clamp(col, 0, Columnas - 1);
    fila = std::clamp(fila, 0, Filas - 1);
    if (col == col_ && fila == fila_)
        return false;
    // The old cell is repainted to erase its frame, before the position is overwritten, and the
    // new one to draw it.
    update(RectCelda(col_, fila_));
    col_ = col;
    fila_ = fila;
    update(RectCelda(col_, fila_));
    if (hasFocus())
        AvisarFoco();
    return true;
}

void TRejilla::AvisarFoco() {
    QAccessibleEvent foco(this, QAccessible::Focus);
    // Naming the child makes a screen reader follow the current cell instead of the grid as a
    // whole.
    foco.setChild(TAccesibleRejilla::Indice(col_, fila_));
    QAccessible::updateAccessibility(&foco);
}

void TRejilla::focusInEvent(QFocusEvent* evento) {
    QWidget::focusInEvent(evento);
    AvisarFoco();
}

void TRejilla::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    update(RectCelda(col_, fila_));
}

void TRejilla::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton)
        return;
    const QPoint punto = evento->position().toPoint();
    MoverActual(Indice(punto.x(), Columnas), Indice(punto.y(), Filas));
    // Ties the release to a left press received here; a release without one emits nothing. A
    // double click arrives as press, release, double click, release, and so gives two Clicks.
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

void TRejilla::PonerActual(int col, int fila) {
    MoverActual(col, fila);
}

void TRejilla::keyPressEvent(QKeyEvent* evento) {
    // The digits 1 to 6, of the main row or the keypad, play the user's pit
    // of that number as a click on it does, wherever the current cell was.
    if (evento->key() >= Qt::Key_1 && evento->key() < Qt::Key_1 + Columnas &&
        !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Key 3 gives column 2 in the bottom row, the user's. Click follows even if that cell was
        // already current, unlike with the arrows.
        MoverActual(evento->key() - Qt::Key_1, Filas - 1);
        if (!evento->isAutoRepeat())
            emit Click();
        return;
    }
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
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        if (!evento->isAutoRepeat())
            emit Click();
        return;
    default:
        QWidget::keyPressEvent(evento);
        return;
    }
    // At column 0, Left asks for -1, which is clamped back to 0: nothing moved, so no Click.
    if (MoverActual(col, fila))
        emit Click();
}

void TRejilla::PintarMarco(QPainter& pintor) const {
    // A sunken 3-D edge: dark above and to the left, light below and right.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const auto borde = [&](const QRect& caja, const QColor& oscuro, const QColor& claro) {
        // The dark lines go first, so the light ones take the two corners they share.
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
    // The whole area gets the line colour first; the cells painted over it leave the separating
    // lines visible.
    pintor.fillRect(rect(), ColorLineas);
    PintarMarco(pintor);
    pintor.setFont(font());
    const auto& textos = vistas_ ? *vistas_ : celdas_;
    for (int fila = 0; fila < Filas; ++fila) {
        for (int col = 0; col < Columnas; ++col) {
            const QRect caja = RectCelda(col, fila);
            pintor.fillRect(caja, palette().color(QPalette::Base));
            // Siembra is tried first and the loop stops at the first match, which gives it
            // precedence when both marks share a cell.
            for (const TMarca marca : {TMarca::Siembra, TMarca::Jugada}) {
                if (Marca(marca) == QPoint(col, fila)) {
                    // 1 + 3 = 4 pixels on each side, leaving a 32 x 32 tint that begins just where
                    // the frame ends.
                    const int dentro = MargenMarca + AnchoMarca;
                    pintor.fillRect(caja.adjusted(dentro, dentro, -dentro, -dentro),
                                    ColoresMarca[static_cast<int>(marca)]);
                    break;
                }
            }
            pintor.setPen(palette().color(QPalette::Text));
            pintor.drawText(caja, Qt::AlignCenter, textos[PosicionCelda(col, fila)]);
        }
    }
    if (hasFocus()) {
        // A square pen inside the cell: its outer edge MargenMarca pixels in.
        const qreal medio = AnchoMarca / 2.0;
        // The pen's centre lies at 1 + 1.5 = 2.5, so the frame covers from 1 to 4 pixels inside
        // the cell. It is drawn after all the cells, which would otherwise paint over it.
        const qreal dentro = MargenMarca + medio;
        pintor.setPen(
            QPen(ColorMarcaActual, AnchoMarca, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(QRectF(RectCelda(col_, fila_)).adjusted(dentro, dentro, -dentro, -dentro));
    }
}
