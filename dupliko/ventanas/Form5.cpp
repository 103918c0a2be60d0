/*
 * Shows the title and a picture, and opens the players window when the button is pressed.
 */
#include "Form5.h"

#include "Controles.h"
#include "Disenos.h"
#include "PanelDibujo.h"
#include "Version.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

Form5::Form5(Ventanas& ventanas)
    : Ventana(ventanas, IdVentana::Form5, QStringLiteral(DUPLIKO_NOMBRE_VERSION " - @QUOR"),
              Diseno::TamanoForm5.ancho, Diseno::TamanoForm5.alto, MarcoFijo()),
      WebBrowser1(new PanelDibujo(this)) {
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(tr("Dibujo de presentación"));
    Colocar(WebBrowser1, Diseno::Form5::WebBrowser1);
    QLabel* titulo =
        NuevaEtiqueta(this, QStringLiteral("Label1_titulo"), QStringLiteral(DUPLIKO_NOMBRE_VERSION),
                      24, true, Diseno::Form5::Label1[0]);
    PonerColorTexto(titulo, Azul);
    NuevaEtiqueta(this, QStringLiteral("Label1_fecha"), tr("QUOR - ABRIL 2001"), 18, true,
                  Diseno::Form5::Label1[1], Qt::AlignHCenter);
    QPushButton* continuar = NuevoBoton(this, QStringLiteral("Command1"), tr("CONTINUAR"), 18, true,
                                        Diseno::Form5::Command1);
    connect(continuar, &QPushButton::clicked, this, &Form5::Command1_Click);
}

bool Form5::Form_Load() {
    Centrar();
    // The picture is looked for in the program's folder, not in the working folder, so it does not
    // depend on where the program was started.
    WebBrowser1->Navegar(QDir(Compartido().carpetaPrograma).filePath(QStringLiteral("pensar.gif")));
    return true;
}

void Form5::Command1_Click() {
    // This window stays open behind Form3; Form1 closes it once a pair count is chosen.
    CapaVentanas().Show(IdVentana::Form3);
}
