/*
 * Turns twips into pixels by rounding, halves away from zero.
 */
#include "Twips.h"

#include <cmath>

int APixeles(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPorPixel));
}

QRect RectPixeles(double left, double top, double ancho, double alto) {
    const int x = APixeles(left);
    const int y = APixeles(top);
    // Left 10 and width 10 give edges 1 and 1, so 0 wide.
    return QRect(x, y, APixeles(left + ancho) - x, APixeles(top + alto) - y);
}

QRect RectPixeles(const RectTwips& rect) {
    return RectPixeles(rect.left, rect.top, rect.width, rect.height);
}
