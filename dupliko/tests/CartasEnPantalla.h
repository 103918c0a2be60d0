#pragma once

// The board's cards as the real-desktop tests see them on the screen: a card
// is face down while the board's grey shows through at its centre, and a card
// is turned by a real click and counted as turned once the screen shows it.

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

/// Clicks the card and returns the screen once it shows the card face up (or
/// the last look after ten seconds).
inline QImage Voltear(const TEscritorio& e, const QRect& carta) {
    e.Clic(carta.center());
    for (QDeadlineTimer fin(10000); !fin.hasExpired() && BocaAbajo(e, carta); e.Esperar(50)) {
    }
    return e.Captura();
}

} // namespace cartas_en_pantalla
