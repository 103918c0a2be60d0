#pragma once

#include "Utablerotolvara.h"

#include <array>
#include <cstdint>

// Cell walks and snapshots of the sowing board, as the window needs them.
//
// The window shows the board as a grid of six columns and two rows: row 1
// (bottom) is the user's row, column c being pit c; row 0 (top) is the
// machine's row, column c being pit 11 - c. Walking the cells in sowing order
// therefore runs along the bottom row to the right, up at its right end,
// along the top row to the left and down at its left end: twelve steps from
// any cell visit every cell exactly once and come back to the start.
//
// A snapshot holds the twelve pits in pit-number order, then the machine's
// and the user's captured seeds, but not the side to move: it is taken just
// before the user's move, and whoever puts it back says who moves.

/// A cell of the board grid: column 0 to 5, row 0 (machine) or 1 (user).
struct TCelda {
    int Col = 0;
    int Fila = 0;
    friend bool operator==(const TCelda&, const TCelda&) = default;
};

/// The cell after `celda` in sowing order; any non-zero row counts as row 1.
TCelda SiguienteCelda(TCelda celda);

/// The twelve cells in sowing order, starting with `inicio`.
std::array<TCelda, 12> RecorridoSiembra(TCelda inicio);

/// Pits 0 to 11 in pit-number order, then the machine's and the user's
/// captured seeds.
using TInstantanea = std::array<std::uint8_t, 14>;

/// The snapshot of the start position: four seeds in every pit, no captures.
TInstantanea InstantaneaInicial();

/// Takes the snapshot of `tablero`.
TInstantanea Instantanea(const TTablero& tablero);

/// Puts the snapshot back on `tablero`, with `turno` to move (1 the user).
void RestaurarInstantanea(TTablero& tablero, const TInstantanea& instantanea, std::uint8_t turno);
