#pragma once

#include "Ventanas.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

// The players window: one or two players, their names, and on its opening the
// first-run set-up of the picture folder.
class Form3 : public Ventana {
    Q_OBJECT
public:
    explicit Form3(Ventanas& ventanas);
    bool Form_Load() override;

private:
    void Command1_Click(int index);
    void Command2_Click();

    std::array<QPushButton*, 2> Command1{};
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QLineEdit*, 2> Text1{};
    QLineEdit* Text2 = nullptr;
    QPushButton* Command2 = nullptr;
};
