#include "Form5.h"

#include "Controles.h"
#include "PanelDibujo.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

Form5::Form5(Ventanas& ventanas)
    : Ventana(ventanas, IdVentana::Form5, QStringLiteral("Dupliko 1.0 - @QUOR"), 5865, 5835,
              marcoFijo()),
      WebBrowser1(new PanelDibujo(this)) {
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(QStringLiteral("Dibujo de presentación"));
    colocar(WebBrowser1, 600, 480, 4575, 2055);
    QLabel* titulo =
        nuevaEtiqueta(this, QStringLiteral("Label1_titulo"), QStringLiteral("Dupliko 1.0"), 24,
                      true, {1320, 2880, 3015, 615});
    colorTexto(titulo, Azul);
    nuevaEtiqueta(this, QStringLiteral("Label1_fecha"), QStringLiteral("QUOR - ABRIL 2001"), 18,
                  true, {240, 4200, 5055, 615}, Qt::AlignHCenter);
    QPushButton* continuar =
        nuevoBoton(this, QStringLiteral("Command1"), QStringLiteral("CONTINUAR"), 18, true,
                   {480, 4920, 4815, 615});
    connect(continuar, &QPushButton::clicked, this, &Form5::Command1_Click);
}

bool Form5::Form_Load() {
    centrar();
    WebBrowser1->navegar(QDir(contexto().carpetaPrograma).filePath(QStringLiteral("pensar.gif")));
    return true;
}

void Form5::Command1_Click() {
    ventanas().Show(IdVentana::Form3);
}
