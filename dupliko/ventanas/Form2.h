#pragma once

#include "Tablero.h"
#include "Ventanas.h"

#include <QGroupBox>
#include <array>

class PanelDibujo;
class QLabel;
class QLineEdit;

/// A card frame: an untitled group box that reports a left click on itself.
class Marco : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

signals:
    void pulsado();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    bool pulsando_ = false;
};

// The board: deals a game when it opens and plays it card by card.
class Form2 : public Ventana {
    Q_OBJECT
public:
    explicit Form2(Ventanas& ventanas);
    bool Form_Load() override;
    const Tablero& tablero() const { return tablero_; }

private:
    void ColocarCartas();
    bool FijarParejas();
    bool Repartir(int numParejas);
    void Frame1_Click(int index);
    void colocarJugadores();
    void mostrarEstado();

    std::array<QLabel*, 2> Label1{};
    std::array<Marco*, MaxCartas> Frame1{};
    std::array<PanelDibujo*, MaxCartas> WebBrowser1{};
    std::array<QLineEdit*, 2> Text1{};
    QString Dir1; // the working folder when the board was created
    QColor colorPredeterminado_;
    Tablero tablero_;
};
