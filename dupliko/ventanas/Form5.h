#pragma once

#include "Ventanas.h"

class PanelDibujo;

// The splash window, the program's start-up window.
class Form5 : public Ventana {
    Q_OBJECT
public:
    explicit Form5(Ventanas& ventanas);
    bool Form_Load() override;

private:
    void Command1_Click();

    PanelDibujo* WebBrowser1;
};
