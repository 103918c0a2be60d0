#pragma once

#include "Disposicion.h"

#include <QGroupBox>

class PanelDibujo;

// A card of the board: an untitled frame holding the card's picture pane,
// edged by a dark two-pixel line that stands out on the grey board and is
// drawn above the picture, so face-up neighbours keep their edges. A left
// click on the frame, Enter or Space while it has the keyboard focus, and a
// screen reader's "press" all report the same Pulsado(). Arrow keys, Home and
// End ask the board to move the focus (Desplazar()). Once the board shows the
// keyboard ring (FijarAnillo), the card with the focus wears a thick ring,
// drawn over its picture too when face up; the card reports which of mouse or
// keyboard the player used on it (Entrada()), so the board can show the ring
// for keyboard play only.
// Screen readers see a button named by the card's text ("Carta 5: boca
// abajo"), checked while the card is face up; changes are announced.
class Marco : public QGroupBox {
    Q_OBJECT
public:
    Marco(int indice, QWidget* padre);

    int Indice() const { return indice_; }
    PanelDibujo* Panel() const { return panel_; }
    bool BocaArriba() const { return bocaArriba_; }
    /// Sets what a screen reader says of the card and whether it is face up.
    void FijarEstado(const QString& texto, bool bocaArriba, bool emparejada);
    /// Whether the card wears the focus ring while it has the keyboard focus.
    void FijarAnillo(bool anillo);
    bool Anillo() const { return anillo_; }

signals:
    void Pulsado();
    void Desplazar(Desplazamiento desplazamiento);
    /// The player used the keyboard (teclado) or the mouse on this card.
    void Entrada(bool teclado);

protected:
    bool event(QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void MarcarFoco(bool foco);

    int indice_;
    PanelDibujo* panel_;
    QWidget* borde_; // above the pane
    bool pulsando_ = false;
    bool bocaArriba_ = false;
    bool anillo_ = false;
};
