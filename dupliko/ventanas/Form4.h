#pragma once

#include "Ventanas.h"

class EtiquetaAjustada;

// The end-of-game window: the result, then another game or the end. It has no
// close box and refuses to be closed except by its two buttons. A result line
// that does not fit shortens the player's name, never the number.
class Form4 : public Ventana {
    Q_OBJECT
public:
    explicit Form4(Ventanas& ventanas);
    bool Form_Load() override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Command1_Click();
    void Command2_Click();

    EtiquetaAjustada* Label1;
    EtiquetaAjustada* Label2;
};
