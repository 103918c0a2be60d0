/*
 * Shows the result of a finished game and leads to a new one or out of the program's windows. The
 * points come from the shared context, where Form2 stored them before opening this window, and the
 * names from the shared game data.
 */
#include "Form4.h"

#include "Controles.h"
#include "Disenos.h"

#include <QCloseEvent>
#include <QPushButton>

Form4::Form4(Ventanas& ventanas)
    : Ventana(ventanas, IdVentana::Form4, tr("Fin juego"), Diseno::TamanoForm4.ancho,
              Diseno::TamanoForm4.alto, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(NuevaEtiqueta(this, QStringLiteral("Label1"), QString(), 24, true,
                           Diseno::Form4::Label1)),
      Label2(NuevaEtiqueta(this, QStringLiteral("Label2"), QString(), 24, true,
                           Diseno::Form4::Label2)) {
    PonerColorTexto(Label1, Azul);
    PonerColorTexto(Label2, Azul);
    QPushButton* seguir = NuevoBoton(this, QStringLiteral("Command1"), tr("SEGUIR JUGANDO"), 18,
                                     true, Diseno::Form4::Command1);
    QPushButton* fin = NuevoBoton(this, QStringLiteral("Command2"), tr("FIN JUEGO"), 18, true,
                                  Diseno::Form4::Command2);
    connect(seguir, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(fin, &QPushButton::clicked, this, &Form4::Command2_Click);
}

bool Form4::Form_Load() {
    // Waits two seconds before the texts are filled in, which leaves the player time to see the
    // last pair.
    Compartido().espera.Esperar(2.0);
    Centrar();
    const Contexto& c = Compartido();
    const LineasFinales lineas = TextosFinJuego(c.modulo, c.Puntos1, c.Puntos2);
    // Only the player's name is shortened, so the figures always show.
    Label1->FijarTexto(lineas.linea1, lineas.inicioNombre1, c.modulo.Nombre1.size());
    Label2->FijarTexto(lineas.linea2, lineas.inicioNombre2, c.modulo.Nombre2.size());
    // Empty in a one-player game: nothing to show or to read.
    Label2->setVisible(!lineas.linea2.isEmpty());
    return true;
}

void Form4::closeEvent(QCloseEvent* evento) {
    // Ignoring the event makes Qt keep the window open when the user tries to close it.
    evento->ignore();
}

void Form4::Command1_Click() {
    CapaVentanas().Close(IdVentana::Form2);
    CapaVentanas().Close(IdVentana::Form4);
    CapaVentanas().Show(IdVentana::Form1);
}

// Form1 is closed too because choosing a pair count there opens the board without closing Form1,
// so it may still be open.
void Form4::Command2_Click() {
    CapaVentanas().Close(IdVentana::Form1);
    CapaVentanas().Close(IdVentana::Form2);
    CapaVentanas().Close(IdVentana::Form4);
}
