#include "Twips.h"

#include <cmath>

int aPixeles(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPorPixel));
}

QRect rectTwips(double left, double top, double ancho, double alto) {
    const int x = aPixeles(left);
    const int y = aPixeles(top);
    return QRect(x, y, aPixeles(left + ancho) - x, aPixeles(top + alto) - y);
}

QRect rectTwips(const RectTwips& rect) {
    return rectTwips(rect.left, rect.top, rect.width, rect.height);
}
