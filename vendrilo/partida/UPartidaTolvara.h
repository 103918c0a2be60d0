#pragma once

#include "URecorridoTolvara.h"
#include "Utablerotolvara.h"

#include <cstdint>

// The flow of one turn of the sowing game, without any window.
//
// The user's move is checked first: it must be the user's turn, a cell of
// the user's row, and a pit with seeds. A legal move is played; then either
// the game is over, or the turn passes (to the machine, unless it has no
// seed). While the machine is to move and the game goes on, the game tree
// chooses its pit at the given level, the choice is announced, the move is
// played and followed, like the user's, by the end or the turn change.
//
// Everything a player must see is reported, in that order, to a
// TInformeTurno: the window turns the reports into boxes and board displays,
// the tests and the fuzz target into checks.

/// What one turn reports, in play order.
class TInformeTurno {
public:
    virtual ~TInformeTurno() = default;
    /// The machine has chosen column `columna` (0 to 5) of its row; the move
    /// is not played yet.
    virtual void AnunciarJugada(int columna) = 0;
    /// The move from the cell `desde` was played, the game goes on and the
    /// turn has been passed.
    virtual void MostrarJugada(TCelda desde) = 0;
    /// The move from the cell `desde` ended the game.
    virtual void TerminarPartida(TCelda desde) = 0;
};

/// Why a user's move is refused, if it is.
enum class TRechazo { Ninguno, CasillaContraria, CasillaVacia };

/// Checks the user's move on `celda`; the board is left as it is.
TRechazo ComprobarJugada(const TTablero& tablero, TCelda celda);

/// Plays the user's move on `celda`, which ComprobarJugada accepted, then
/// the machine's replies.
void JugarUsuario(TTablero& tablero, TCelda celda, std::uint8_t nivel, TInformeTurno& informe);

/// Plays the machine's moves while it is to move and the game goes on.
void JugarMaquina(TTablero& tablero, std::uint8_t nivel, TInformeTurno& informe);

/// The verdict of a finished game: the user wins ties.
bool GanaUsuario(const TTablero& tablero);
