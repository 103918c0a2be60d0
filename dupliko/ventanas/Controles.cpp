#include "Controles.h"

#include "Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cmath>

void Colocar(QWidget* control, const RectTwips& sitio) {
    control->setGeometry(RectPixeles(sitio));
}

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

Qt::WindowFlags MarcoFijo() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

namespace {

template <typename Control>
Control* Situar(Control* control, const QString& nombre, const QFont& fuente,
                const RectTwips& sitio) {
    control->setObjectName(nombre);
    control->setFont(fuente);
    Colocar(control, sitio);
    return control;
}

} // namespace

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
    return boton;
}

QLineEdit* NuevoTexto(QWidget* padre, const QString& nombre, double puntos,
                      const RectTwips& sitio) {
    return Situar(new QLineEdit(padre), nombre, FuenteDiseno(puntos, true), sitio);
}

void PonerColorTexto(QWidget* control, const QColor& color) {
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, color);
    paleta.setColor(QPalette::Text, color);
    control->setPalette(paleta);
}
