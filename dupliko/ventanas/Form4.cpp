#include "Form4.h"

#include "Form2.h"
#include "Controles.h"
#include "Disenos.h"

#include <QCloseEvent>
#include <QPushButton>

Form4::Form4(Ventanas& ventanas)
    : Ventana(ventanas, IdVentana::Form4, QStringLiteral("Fin juego"), Diseno::TamanoForm4.ancho,
              Diseno::TamanoForm4.alto,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(nuevaEtiqueta(this, QStringLiteral("Label1"), QString(), 24, true,
                           Diseno::Form4::Label1)),
      Label2(nuevaEtiqueta(this, QStringLiteral("Label2"), QString(), 24, true,
                           Diseno::Form4::Label2)) {
    colorTexto(Label1, Azul);
    colorTexto(Label2, Azul);
    QPushButton* seguir =
        nuevoBoton(this, QStringLiteral("Command1"), QStringLiteral("SEGUIR JUGANDO"), 18, true,
                   Diseno::Form4::Command1);
    QPushButton* fin = nuevoBoton(this, QStringLiteral("Command2"), QStringLiteral("FIN JUEGO"), 18,
                                  true, Diseno::Form4::Command2);
    connect(seguir, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(fin, &QPushButton::clicked, this, &Form4::Command2_Click);
}

bool Form4::Form_Load() {
    contexto().espera.esperar(2.0);
    centrar();
    const auto* tablero = qobject_cast<Form2*>(ventanas().abierta(IdVentana::Form2));
    const int puntos1 = tablero ? tablero->tablero().puntos1() : 0;
    const int puntos2 = tablero ? tablero->tablero().puntos2() : 0;
    const LineasFinales lineas = textosFinJuego(contexto().modulo, puntos1, puntos2);
    // Each line begins with the player's name.
    Label1->fijarTexto(lineas.linea1, 0, contexto().modulo.Nombre1.size());
    Label2->fijarTexto(lineas.linea2, 0, contexto().modulo.Nombre2.size());
    // Empty in a one-player game: nothing to show or to read.
    Label2->setVisible(!lineas.linea2.isEmpty());
    return true;
}

void Form4::closeEvent(QCloseEvent* evento) {
    evento->ignore();
}

void Form4::Command1_Click() {
    ventanas().Close(IdVentana::Form2);
    ventanas().Close(IdVentana::Form4);
    ventanas().Show(IdVentana::Form1);
}

void Form4::Command2_Click() {
    ventanas().Close(IdVentana::Form1);
    ventanas().Close(IdVentana::Form2);
    ventanas().Close(IdVentana::Form4);
}
