#include "Reparto.h"

#include <algorithm>
#include <cmath>

namespace {

// Fills n slots with floor(rango x r) + base, drawing a slot again while its
// value repeats an earlier slot.
std::vector<int> SortearDistintos(int n, int rango, int base, Azar& azar) {
    std::vector<int> valores;
    valores.reserve(static_cast<std::size_t>(n));
    // Ends only if n is at most rango, since otherwise there are too few distinct values to fill
    // the slots.
    while (static_cast<int>(valores.size()) < n) {
        const int valor = static_cast<int>(std::floor(rango * azar.Siguiente())) + base;
        if (std::find(valores.begin(), valores.end(), valor) == valores.end())
            valores.push_back(valor);
    }
    return valores;
}

} // namespace

Reparto SortearReparto(int numParejas, int totalDibujos, Azar& azar) {
    Reparto r;
    r.Dibujos = SortearDistintos(numParejas, totalDibujos, 1, azar);
    r.Posiciones = SortearDistintos(2 * numParejas, 2 * numParejas, 0, azar);
    // Consecutive slots form a pair: m = 4 and m = 5 fill columns 0 and 1 of row 2. Parejas has
    // MaxParejas rows, so numParejas must not exceed 12.
    for (int m = 0; m < 2 * numParejas; ++m)
        r.Parejas[static_cast<std::size_t>(m / 2)][static_cast<std::size_t>(m % 2)] =
            static_cast<std::int16_t>(r.Posiciones[static_cast<std::size_t>(m)]);
    return r;
}
