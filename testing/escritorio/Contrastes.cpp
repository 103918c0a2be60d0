/*
 * Both functions reduce pixels to ratios from Contraste(): the ink keeps the largest one, the edge
 * the smallest of its sides' largest.
 */
#include "Contrastes.h"

#include "Escritorio.h"

#include <QColor>
#include <QHash>

#include <algorithm>

double ContrasteTinta(const QImage& caja) {
    QHash<QRgb, int> cuenta;
    for (int y = 0; y < caja.height(); ++y)
        for (int x = 0; x < caja.width(); ++x)
            ++cuenta[caja.pixel(x, y)];
    QRgb fondo = 0;
    int veces = 0;
    for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
        if (it.value() > veces) {
            fondo = it.key();
            veces = it.value();
        }
    // A box of one colour, or an empty one, stays at 1, the ratio of a colour with itself.
    double mayor = 1.0;
    for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
        mayor = std::max(mayor, Contraste(QColor(it.key()), QColor(fondo)));
    return mayor;
}

double ContrasteBorde(const QImage& captura, const QRect& rect, const QRect& ventana, int grosor,
                      int fuera) {
    const QPoint centro = rect.center();
    // Each side: a point on the edge line and the step that leads inwards.
    const struct {
        QPoint borde;
        QPoint dentro;
    } lados[] = {{{rect.left(), centro.y()}, {1, 0}},
                 {{rect.right(), centro.y()}, {-1, 0}},
                 {{centro.x(), rect.top()}, {0, 1}},
                 {{centro.x(), rect.bottom()}, {0, -1}}};
    // 21 is the highest ratio there is, so a measured side can only lower it. With all four sides
    // left out, 21 is returned.
    double menor = 21.0;
    for (const auto& lado : lados) {
        const QPoint exterior = lado.borde - lado.dentro * fuera;
        if (!captura.valid(exterior) || (!ventana.isNull() && !ventana.contains(exterior)))
            continue;
        const QColor alrededor = captura.pixelColor(exterior);
        double mayor = 1.0;
        // With the defaults and a left edge at x = 100, the outside pixel is x = 96 and the band
        // covers x = 99 to 102.
        for (int paso = -1; paso < grosor; ++paso) {
            const QPoint p = lado.borde + lado.dentro * paso;
            if (captura.valid(p))
                mayor = std::max(mayor, Contraste(captura.pixelColor(p), alrededor));
        }
        menor = std::min(menor, mayor);
    }
    return menor;
}
