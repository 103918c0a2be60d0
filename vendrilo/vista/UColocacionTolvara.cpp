#include "UColocacionTolvara.h"

#include <algorithm>
#include <limits>

namespace {

// Moves a span of `largo` starting at `inicio` inside the span of `espacio`
// starting at `minimo`; a span too long for it starts at `minimo`.
int Encajar(int inicio, int largo, int minimo, int espacio) {
    return std::max(minimo, std::min(inicio, minimo + espacio - largo));
}

qint64 Area(const QRect& caja) {
    return caja.isEmpty() ? 0 : qint64(caja.width()) * caja.height();
}

} // namespace

QPoint ColocarCaja(const QRect& ventana, const QSize& caja, const QRect& pantalla) {
    const int centradaX = ventana.x() + (ventana.width() - caja.width()) / 2;
    const int centradaY = ventana.y() + (ventana.height() - caja.height()) / 2;
    const QPoint lugares[] = {
        {centradaX, ventana.bottom() + 1 + SeparacionCaja},
        {centradaX, ventana.top() - SeparacionCaja - caja.height()},
        {ventana.right() + 1 + SeparacionCaja, centradaY},
        {ventana.left() - SeparacionCaja - caja.width(), centradaY},
    };
    QPoint mejor;
    qint64 menosTapado = std::numeric_limits<qint64>::max();
    for (const QPoint lugar : lugares) {
        const QPoint dentro(Encajar(lugar.x(), caja.width(), pantalla.x(), pantalla.width()),
                            Encajar(lugar.y(), caja.height(), pantalla.y(), pantalla.height()));
        const qint64 tapado = Area(QRect(dentro, caja) & ventana);
        if (tapado < menosTapado) {
            mejor = dentro;
            menosTapado = tapado;
        }
        if (tapado == 0)
            break;
    }
    return mejor;
}
