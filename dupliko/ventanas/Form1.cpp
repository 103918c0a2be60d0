#include "Form1.h"

#include "Controles.h"
#include "Disenos.h"

#include <QPushButton>

Form1::Form1(Ventanas& ventanas)
    : Ventana(ventanas, IdVentana::Form1, QStringLiteral("Selecciona el número de parejas"),
              Diseno::TamanoForm1.ancho, Diseno::TamanoForm1.alto, marcoFijo()) {
    for (int i = 0; i < 4; ++i) {
        QPushButton* boton =
            nuevoBoton(this, QStringLiteral("Command1_%1").arg(i),
                       QStringLiteral("%1 PAREJAS").arg(NumParejasDeOpcion(i)), 13.5, false,
                       Diseno::Form1::Command1.at(static_cast<std::size_t>(i)));
        connect(boton, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    cerrarConEscape();
}

bool Form1::Form_Load() {
    centrar();
    ventanas().Close(IdVentana::Form4);
    return true;
}

void Form1::Command1_Click(int index) {
    contexto().modulo.OpcionParejas = static_cast<std::uint8_t>(index);
    ventanas().Close(IdVentana::Form5);
    ventanas().Show(IdVentana::Form2);
}
