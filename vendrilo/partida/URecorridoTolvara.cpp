/*
 * Translates between pits and the cells of the grid, for walks and for snapshots. RecorridoSiembra
 * is SiguienteCelda applied over and over, and RestaurarInstantanea undoes Instantanea except for
 * the side to move, which the caller supplies.
 */
#include "URecorridoTolvara.h"

TCelda SiguienteCelda(TCelda celda) {
    if (celda.Fila == 0)
        return celda.Col == 0 ? TCelda{0, 1} : TCelda{celda.Col - 1, 0};
    return celda.Col == 5 ? TCelda{5, 0} : TCelda{celda.Col + 1, 1};
}

std::array<TCelda, 12> RecorridoSiembra(TCelda inicio) {
    std::array<TCelda, 12> recorrido;
    // Without this the first step would keep a row such as 7, while the later ones have 0 or 1.
    inicio.Fila = inicio.Fila != 0 ? 1 : 0;
    for (TCelda& paso : recorrido) {
        paso = inicio;
        inicio = SiguienteCelda(inicio);
    }
    return recorrido;
}

TInstantanea InstantaneaInicial() {
    TInstantanea inicial;
    inicial.fill(4);
    inicial[12] = 0;
    inicial[13] = 0;
    return inicial;
}

TInstantanea Instantanea(const TTablero& tablero) {
    TInstantanea foto;
    foto[12] = static_cast<std::uint8_t>(tablero.Puntos(0));
    foto[13] = static_cast<std::uint8_t>(tablero.Puntos(1));
    for (int i = 0; i <= 5; ++i)
        foto[i] = static_cast<std::uint8_t>(tablero.Semillas(i, 1));
    // Row 0 runs backwards: pit 6 is column 5, pit 11 column 0.
    for (int j = 6; j <= 11; ++j)
        foto[j] = static_cast<std::uint8_t>(tablero.Semillas(11 - j, 0));
    return foto;
}

void RestaurarInstantanea(TTablero& tablero, const TInstantanea& instantanea, std::uint8_t turno) {
    tablero.Restaurar(instantanea.data(), instantanea[12], instantanea[13], turno);
}
