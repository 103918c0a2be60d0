#pragma once

// Small helpers shared by the sowing game's tests and benchmarks: build a
// board from pit counts and read its pits back, both in pit-number order.

#include "Utablerotolvara.h"

#include <array>
#include <cstdint>

namespace posiciones {

/// The seeds of the twelve pits, in pit-number order.
using TPozos = std::array<int, 12>;

inline TTablero Posicion(const TPozos& pits, int puntosMaq, int puntosUsu, int turno) {
    std::uint8_t casillas[12];
    for (int p = 0; p < 12; ++p) {
        casillas[p] = static_cast<std::uint8_t>(pits[p]);
    }
    TTablero t(1);
    t.Restaurar(casillas, static_cast<std::uint8_t>(puntosMaq),
                static_cast<std::uint8_t>(puntosUsu), static_cast<std::uint8_t>(turno));
    return t;
}

/// The cell of pit p: the user's row reads pits 0 to 5, the machine's 11 to 6.
inline int Columna(int pit) {
    return pit < 6 ? pit : 11 - pit;
}
inline int Fila(int pit) {
    return pit < 6 ? 1 : 0;
}

inline TPozos Leer(const TTablero& t) {
    TPozos pits{};
    for (int p = 0; p < 12; ++p) {
        pits[p] = t.Semillas(Columna(p), Fila(p));
    }
    return pits;
}

inline int TotalSemillas(const TTablero& t) {
    int total = t.Puntos(0) + t.Puntos(1);
    for (int s : Leer(t)) {
        total += s;
    }
    return total;
}

} // namespace posiciones
