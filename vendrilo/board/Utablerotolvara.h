#pragma once

#include <cstdint>

// The position of the sowing game and every rule that applies to it.
//
// Pits are numbered 0 to 11 in sowing order: 0 to 5 are the user's row and
// 6 to 11 the machine's. Outside the board a pit is addressed as a grid cell
// (column 0 to 5, row): row 1 (any non-zero row) is the user's row, where
// column c is pit c; row 0 is the machine's row, where column c is pit 11 - c.
// Sides are 1 for the user and 0 for the machine.
//
// A plain value: it copies field by field, owns nothing and never fails. The
// callers only ask for legal moves (see Mover).
class TTablero {
public:
    /// A new game: every pit at 4, both scores 0, `Turno` set to `primero`.
    explicit TTablero(std::uint8_t primero);
    TTablero(const TTablero&) = default;
    TTablero& operator=(const TTablero&) = default;

    /// True when the cell's pit holds at least one seed.
    bool TieneSemillas(int columna, int fila) const;
    /// True when the side to move has a seed somewhere on its row.
    bool PuedeJugar() const;
    /// Passes the move to the other side, unless that side has no seed.
    void CambiarTurno();
    /// True when the game is over: fewer than two seeds left, or exactly two
    /// and the side to move cannot capture with them.
    bool FinPartida() const;
    /// Plays the cell's pit for the side to move: sows and captures. The cell
    /// must be a non-empty pit on the mover's row; `Turno` is left as it was.
    void Mover(int columna, int fila);
    /// Seeds in the cell's pit.
    int Semillas(int columna, int fila) const;
    /// Captured seeds of the user when `lado` is 1, of the machine otherwise.
    int Puntos(std::uint8_t lado) const;
    std::uint8_t DameTurno() const { return Turno; }
    /// Overwrites the whole position: the pits in pit order, both scores and
    /// the side to move.
    void Restaurar(const std::uint8_t casillas[12], std::uint8_t puntosMaq, std::uint8_t puntosUsu,
                   std::uint8_t turno);

private:
    static int Casilla(int columna, int fila);

    std::uint8_t PuntosMaq = 0;
    std::uint8_t PuntosUsu = 0;
    std::uint8_t Casillas[12];
    std::uint8_t Turno;
};
