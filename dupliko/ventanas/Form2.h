#pragma once

#include "Baraja.h"
#include "Marco.h"
#include "Tablero.h"
#include "Ventanas.h"

#include <array>

class EtiquetaAjustada;
class PanelDibujo;
class QLineEdit;

// The board: deals a game when it opens and plays it card by card, from the
// mouse or from the keyboard (the arrows move the focus over the cards, Enter
// or Space turns the card with the focus). The focus ring shows once the
// player uses the keyboard on the board and hides again at a mouse click.
class Form2 : public Ventana {
    Q_OBJECT
public:
    explicit Form2(Ventanas& ventanas);
    bool Form_Load() override;
    const Tablero& TableroDeJuego() const { return tablero_; }

protected:
    bool event(QEvent* evento) override;

private:
    void ColocarCartas();
    int AltoCliente() const;
    bool FijarParejas();
    bool Repartir(int numParejas);
    void Frame1_Click(int index);
    void ColocarJugadores();
    void MostrarEstado();
    void MostrarCarta(int index);
    void MoverFoco(int desde, Desplazamiento desplazamiento);
    void MostrarAnillo(bool anillo);

    std::array<EtiquetaAjustada*, 2> Label1{};
    std::array<Marco*, MaxCartas> Frame1{};
    std::array<PanelDibujo*, MaxCartas> WebBrowser1{};
    std::array<QLineEdit*, 2> Text1{};
    QString Dir1; // the working folder when the board was created
    QColor colorPredeterminado_;
    Tablero tablero_;
    Baraja baraja_;          // the pictures dealt to the cards
    bool repartido_ = false; // the cards of this game have their places
};
