#pragma once

// Window designs are in twips, 15 to a pixel (a 96-dpi screen). Edges are
// converted to the nearest pixel one by one, so controls that touch in twips
// still touch on screen.

#include <QRect>

inline constexpr double TwipsPorPixel = 15.0;

/// A rectangle in twips; fractional values are allowed.
struct RectTwips {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const RectTwips&) const = default;
};

/// The nearest whole pixel to a twip value.
int APixeles(double twips);

/// A rectangle given in twips, in pixels.
QRect RectPixeles(double left, double top, double ancho, double alto);
QRect RectPixeles(const RectTwips& rect);
