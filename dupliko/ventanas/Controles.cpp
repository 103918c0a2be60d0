#include "Controles.h"

#include "Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cmath>

void colocar(QWidget* control, const RectTwips& sitio) {
    control->setGeometry(rectTwips(sitio));
}

QFont fuenteDiseno(double puntos, bool negrita) {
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

Qt::WindowFlags marcoFijo() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

namespace {

template <typename Control>
Control* situar(Control* control, const QString& nombre, const QFont& fuente,
                const RectTwips& sitio) {
    control->setObjectName(nombre);
    control->setFont(fuente);
    colocar(control, sitio);
    return control;
}

} // namespace

EtiquetaAjustada* nuevaEtiqueta(QWidget* padre, const QString& nombre, const QString& texto,
                                double puntos, bool negrita, const RectTwips& sitio,
                                Qt::Alignment alineacion) {
    auto* label =
        situar(new EtiquetaAjustada(texto, padre), nombre, fuenteDiseno(puntos, negrita), sitio);
    label->setWordWrap(true);
    label->setAlignment(alineacion | Qt::AlignTop);
    return label;
}

QPushButton* nuevoBoton(QWidget* padre, const QString& nombre, const QString& texto, double puntos,
                        bool negrita, const RectTwips& sitio) {
    auto* boton =
        situar(new QPushButton(texto, padre), nombre, fuenteDiseno(puntos, negrita), sitio);
    // Enter presses the button with the focus, as Space does.
    boton->setAutoDefault(true);
    return boton;
}

QLineEdit* nuevoTexto(QWidget* padre, const QString& nombre, double puntos,
                      const RectTwips& sitio) {
    return situar(new QLineEdit(padre), nombre, fuenteDiseno(puntos, true), sitio);
}

void colorTexto(QWidget* control, const QColor& color) {
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, color);
    paleta.setColor(QPalette::Text, color);
    control->setPalette(paleta);
}
