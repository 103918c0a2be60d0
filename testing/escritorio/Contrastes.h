#pragma once

// Contrast measured on a screenshot, for the tests that check what a player
// can read: a text against the ground it lies on, a control's edge against
// what surrounds it. Both use Contraste() (WCAG 2.1, 1 to 21).

#include <QImage>
#include <QRect>

/// The ink of a box against the box: the box's commonest colour (its ground)
/// against the colour that stands out most from it.
double ContrasteTinta(const QImage& caja);

/// The edge of a control at `rect` (screen coordinates) against what lies
/// just outside it: on each of the four sides, at its middle, the pixel of
/// the edge band (from one pixel outside to `grosor` pixels inside) that
/// stands out most from the pixel `fuera` pixels outside. The weakest side;
/// a side whose outside pixel lies beyond `ventana` (the window's client
/// area, when given) meets the window's frame and is left out.
double ContrasteBorde(const QImage& captura, const QRect& rect, const QRect& ventana = {},
                      int grosor = 3, int fuera = 4);
