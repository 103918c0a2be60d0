/*
 * Asks how many will play and what they are called, then passes the names on to the shared game
 * data. The window starts with just the two player buttons; pressing one replaces them with its
 * group of name boxes and the accept button. Accepting opens Form1 if the names are taken. This
 * window does not close itself then: Form2 closes it once a board is up.
 */
#include "Form3.h"

#include "Controles.h"
#include "Disenos.h"
#include "Instalacion.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Starts hidden, and the name boxes inside it with it, until Command1_Click shows the group that
// was chosen.
QGroupBox* NuevoMarco(QWidget* padre, int index, const RectTwips& sitio, const QString& nombre) {
    auto* marco = new QGroupBox(padre);
    marco->setObjectName(QStringLiteral("Frame1_%1").arg(index));
    marco->setAccessibleName(nombre);
    Colocar(marco, sitio);
    marco->hide();
    return marco;
}

// The label names its text box, for screen readers.
void Nombrar(QLabel* etiqueta, QLineEdit* caja) {
    etiqueta->setBuddy(caja);
    caja->setAccessibleName(etiqueta->text());
}

} // namespace

Form3::Form3(Ventanas& ventanas)
    : Ventana(ventanas, IdVentana::Form3, tr("Tus datos son"), Diseno::TamanoForm3.ancho,
              Diseno::TamanoForm3.alto, MarcoFijo()) {
    Command1[0] = NuevoBoton(this, QStringLiteral("Command1_0"), tr("1 jugador"), 24, true,
                             Diseno::Form3::Command1[0]);
    Command1[1] = NuevoBoton(this, QStringLiteral("Command1_1"), tr("2 jugadores"), 24, true,
                             Diseno::Form3::Command1[1]);

    Frame1[0] = NuevoMarco(this, 0, Diseno::Form3::Frame1[0], tr("Un jugador"));
    Text1[0] = NuevoTexto(Frame1[0], QStringLiteral("Text1_0"), 18, Diseno::Form3::Text1[0]);
    Nombrar(NuevaEtiqueta(Frame1[0], QStringLiteral("Label1_0"), tr("Nombre"), 13.5, true,
                          Diseno::Form3::Label1[0]),
            Text1[0]);

    Frame1[1] = NuevoMarco(this, 1, Diseno::Form3::Frame1[1], tr("Dos jugadores"));
    Text1[1] = NuevoTexto(Frame1[1], QStringLiteral("Text1_1"), 18, Diseno::Form3::Text1[1]);
    Text2 = NuevoTexto(Frame1[1], QStringLiteral("Text2"), 18, Diseno::Form3::Text2);
    Nombrar(NuevaEtiqueta(Frame1[1], QStringLiteral("Label1_1"), tr("Nombre 1"), 13.5, true,
                          Diseno::Form3::Label1[1]),
            Text1[1]);
    Nombrar(NuevaEtiqueta(Frame1[1], QStringLiteral("Label2"), tr("Nombre 2"), 13.5, true,
                          Diseno::Form3::Label2),
            Text2);

    Command2 = NuevoBoton(this, QStringLiteral("Command2"), tr("ACEPTAR"), 13.5, true,
                          Diseno::Form3::Command2);
    Command2->hide();

    for (int i = 0; i < 2; ++i)
        connect(Command1[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command1_Click(i); });
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    // Enter in a name box presses "ACEPTAR", as in a dialog.
    for (QLineEdit* caja : {Text1[0], Text1[1], Text2})
        connect(caja, &QLineEdit::returnPressed, Command2, &QPushButton::click);
    CerrarConEscape();
}

bool Form3::Form_Load() {
    Centrar();
    PrepararCarpetaDibujos(Compartido().carpetaPrograma);
    return true;
}

// Index 0 is one player and 1 is two; the same index picks the group and its first name box, which
// gets the focus. Both choice buttons go away, so the choice cannot be changed from here
// afterwards.
void Form3::Command1_Click(int index) {
    const auto i = static_cast<std::size_t>(index);
    Command1[0]->hide();
    Command1[1]->hide();
    Frame1[i]->show();
    Text1[i]->setFocus();
    Command2->show();
}

void Form3::Command2_Click() {
    // All three boxes are passed whatever the choice was; those of the group not shown are empty,
    // as nothing could be typed there. When AceptarNombres returns false the window stays open
    // with the typed text in place.
    if (AceptarNombres(Compartido().modulo, Text1[0]->text(), Text1[1]->text(), Text2->text()))
        CapaVentanas().Show(IdVentana::Form1);
}
