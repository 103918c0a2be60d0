/*
 * Offers the pair counts as four buttons and stores the index of the one pressed, not the count
 * itself, in the shared OpcionParejas.
 */
#include "Form1.h"

#include "Controles.h"
#include "Disenos.h"

#include <QPushButton>

Form1::Form1(Ventanas& ventanas)
    : Ventana(ventanas, IdVentana::Form1, tr("Selecciona el número de parejas"),
              Diseno::TamanoForm1.ancho, Diseno::TamanoForm1.alto, MarcoFijo()) {
    for (int i = 0; i < 4; ++i) {
        QPushButton* boton = NuevoBoton(this, QStringLiteral("Command1_%1").arg(i),
                                        tr("%1 PAREJAS").arg(NumParejasDeOpcion(i)), 13.5, false,
                                        Diseno::Form1::Command1.at(static_cast<std::size_t>(i)));
        connect(boton, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    CerrarConEscape();
}

bool Form1::Form_Load() {
    Centrar();
    CapaVentanas().Close(IdVentana::Form4);
    return true;
}

void Form1::Command1_Click(int index) {
    // Must be stored before Form2 is shown, since its Form_Load lays out and deals the cards from
    // this value.
    Compartido().modulo.OpcionParejas = static_cast<std::uint8_t>(index);
    CapaVentanas().Close(IdVentana::Form5);
    CapaVentanas().Show(IdVentana::Form2);
}
