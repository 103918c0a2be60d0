#pragma once

// The board's cards as the real-desktop tests see them on the screen: a card
// is face down while the board's grey shows through at its centre, and a card
// is turned by a real click and counted as turned once the screen shows its
// picture.

#include "Escritorio.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QImage>
#include <QRect>

namespace cartas_en_pantalla {

inline const QColor GrisTablero(0xC0, 0xC0, 0xC0);

inline bool BocaAbajo(const QImage& captura, const QRect& carta) {
    return captura.pixelColor(carta.center()) == GrisTablero;
}

/// The same, read from the screen: one pixel.
inline bool BocaAbajo(const TEscritorio& e, const QRect& carta) {
    return e.Captura(QRect(carta.center(), QSize(1, 1))).pixelColor(0, 0) == GrisTablero;
}

/// Whether the card shows its picture: face up, with the board's grey beside
/// the picture (mid-way along its top or its left side). Until the picture
/// is decoded the card shows its name pane, white from edge to edge.
inline bool MuestraDibujo(const QImage& captura, const QRect& carta) {
    return !BocaAbajo(captura, carta) &&
           (captura.pixelColor(carta.center().x(), carta.top() + 8) == GrisTablero ||
            captura.pixelColor(carta.left() + 8, carta.center().y()) == GrisTablero);
}

/// Clicks the card and returns the screen once it shows the card's picture
/// (or the last look after ten seconds).
inline QImage Voltear(const TEscritorio& e, const QRect& carta) {
    e.Clic(carta.center());
    QImage captura = e.Captura();
    for (QDeadlineTimer fin(10000); !fin.hasExpired() && !MuestraDibujo(captura, carta);
         captura = e.Captura())
        e.Esperar(50);
    return captura;
}

} // namespace cartas_en_pantalla
