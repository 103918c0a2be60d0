/*
 * Builds the labels, buttons and text boxes of the windows and holds the fonts, frame flags and
 * colours they share. Each of the three New-control functions creates its control under the
 * parent, passes it through Situar for name, font and place, then adds what is special to its
 * kind. Colours come by two routes: a palette, which labels follow, and style sheets on buttons
 * and text boxes, which win over the palette.
 */
#include "Controles.h"

#include "Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cmath>

namespace {

// Edges of buttons and text boxes dark enough to stand out from the grey
// window (4.7:1 or more) and from a text box's white; the focus as a thicker
// dark blue edge. Set on each control alone, so labels keep their colours.
const QString HojaBoton = QStringLiteral(
    "QPushButton { color: black; background-color: #E4E0D8; border: 1px solid #404040;"
    " border-radius: 2px; padding: 2px 6px; }"
    "QPushButton:hover { background-color: #ECE9E2; }"
    "QPushButton:pressed { background-color: #BDB8AE; }"
    "QPushButton:focus { border: 3px solid #0A246A; }");
// The disabled rule keeps a locked box black on white; without it the text would follow the grey
// that PaletaClara gives to disabled text.
const QString HojaTexto = QStringLiteral(
    "QLineEdit { color: black; background-color: white; border: 1px solid #404040;"
    " padding: 1px 2px; selection-color: white; selection-background-color: #0A246A; }"
    "QLineEdit:focus { border: 2px solid #0A246A; }"
    "QLineEdit:disabled { color: black; background-color: white; }");

} // namespace

void Colocar(QWidget* control, const RectTwips& sitio) {
    control->setGeometry(RectPixeles(sitio));
}

// The families are tried in order, so a machine without the first still gets a similar face.
// Points become pixels at 96 / 72: 12 points give 16 pixels, and 10 points give 13.33, rounded to
// 13.
QFont FuenteDiseno(double puntos, bool negrita) {
    QFont fuente;
    fuente.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                        QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    fuente.setStyleHint(QFont::SansSerif);
    // Sized in pixels as on the 96-dpi screen the designs assume, so texts
    // keep their place in controls measured in twips.
    fuente.setPixelSize(static_cast<int>(std::lround(puntos * 96.0 / 72.0)));
    fuente.setBold(negrita);
    return fuente;
}

// CustomizeWindowHint turns off the default title bar hints, so just the ones listed here remain
// and no minimise or maximise button is asked for. The flags do not fix the size by themselves;
// the window has to do that.
Qt::WindowFlags MarcoFijo() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

namespace {

// A template so that the caller gets back the concrete type and can go on with calls that QWidget
// lacks, such as setWordWrap.
template <typename Control>
Control* Situar(Control* control, const QString& nombre, const QFont& fuente,
                const RectTwips& sitio) {
    control->setObjectName(nombre);
    control->setFont(fuente);
    Colocar(control, sitio);
    return control;
}

} // namespace

// Top alignment is added here, so callers pass the horizontal part alone. The parent owns the
// label, as it does the buttons and text boxes made below.
EtiquetaAjustada* NuevaEtiqueta(QWidget* padre, const QString& nombre, const QString& texto,
                                double puntos, bool negrita, const RectTwips& sitio,
                                Qt::Alignment alineacion) {
    auto* label =
        Situar(new EtiquetaAjustada(texto, padre), nombre, FuenteDiseno(puntos, negrita), sitio);
    label->setWordWrap(true);
    label->setAlignment(alineacion | Qt::AlignTop);
    return label;
}

QPushButton* NuevoBoton(QWidget* padre, const QString& nombre, const QString& texto, double puntos,
                        bool negrita, const RectTwips& sitio) {
    auto* boton =
        Situar(new QPushButton(texto, padre), nombre, FuenteDiseno(puntos, negrita), sitio);
    // Enter presses the button with the focus, as Space does.
    boton->setAutoDefault(true);
    boton->setStyleSheet(HojaBoton);
    return boton;
}

// Text boxes are always bold; unlike the other two functions, this one offers no choice.
QLineEdit* NuevoTexto(QWidget* padre, const QString& nombre, double puntos,
                      const RectTwips& sitio) {
    QLineEdit* texto = Situar(new QLineEdit(padre), nombre, FuenteDiseno(puntos, true), sitio);
    texto->setStyleSheet(HojaTexto);
    return texto;
}

// Works on a copy of the control's palette, so its other colours stay. Setting a colour without a
// group changes the active, inactive and disabled states alike. ButtonText is left as it was.
void PonerColorTexto(QWidget* control, const QColor& color) {
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, color);
    paleta.setColor(QPalette::Text, color);
    control->setPalette(paleta);
}

QPalette PaletaClara() {
    const QColor gris(0xD4, 0xD0, 0xC8);       // windows, buttons, group boxes
    const QColor grisOscuro(0x80, 0x80, 0x80); // shadows, disabled text
    const QColor negro(Qt::black);
    const QColor blanco(Qt::white);
    const QColor seleccion(0x0A, 0x24, 0x6A);
    QPalette paleta(negro, gris, blanco, grisOscuro, QColor(0xA0, 0xA0, 0xA0), negro, blanco,
                    blanco, gris);
    paleta.setColor(QPalette::ButtonText, negro);
    paleta.setColor(QPalette::Highlight, seleccion);
    paleta.setColor(QPalette::HighlightedText, blanco);
    paleta.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    paleta.setColor(QPalette::ToolTipText, negro);
    paleta.setColor(QPalette::PlaceholderText, grisOscuro);
    paleta.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
    // These come last because setColor without a group also writes the disabled group: the
    // ButtonText line above would otherwise put black back over this grey.
    paleta.setColor(QPalette::Disabled, QPalette::WindowText, grisOscuro);
    paleta.setColor(QPalette::Disabled, QPalette::Text, grisOscuro);
    paleta.setColor(QPalette::Disabled, QPalette::ButtonText, grisOscuro);
    return paleta;
}
