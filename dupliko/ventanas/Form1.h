#pragma once

#include "Ventanas.h"

// The pair-count window: 4, 6, 10 or 12 pairs.
class Form1 : public Ventana {
    Q_OBJECT
public:
    explicit Form1(Ventanas& ventanas);
    bool Form_Load() override;

private:
    void Command1_Click(int index);
};
