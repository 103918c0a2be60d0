#pragma once

// A plain recursive minimax over the board's own rules, with no tree and no
// allocation: every position lives on the stack. It serves as the reference
// that the game tree is checked against, and as the baseline it is measured
// against. Same rules as the tree: leaves are worth the machine's captures
// minus the user's, the user minimises, the machine maximises, a side with no
// seed at a node with depth left makes that node a leaf, and the root's
// choice is the first child with the highest value.

#include "Utablerotolvara.h"

#include <cstdint>
#include <limits>

namespace minimax_plano {

/// Calls `f(columna, hijo)` for every pit the side to move can play, in
/// column order, with the position after that move and the turn change.
template <class F> void ParaCadaHijo(const TTablero& t, F&& f) {
    const int fila = t.DameTurno() != 0 ? 1 : 0;
    for (int c = 0; c < 6; ++c) {
        if (t.TieneSemillas(c, fila)) {
            TTablero hijo(t);
            hijo.Mover(c, fila);
            hijo.CambiarTurno();
            f(c, hijo);
        }
    }
}

// The hot path of the baseline: written out as a plain loop, so that it is
// as fast as a plain search can be.
inline std::int32_t Valor(const TTablero& t, int profundidad) {
    if (profundidad == 0) {
        return t.Puntos(0) - t.Puntos(1);
    }
    const bool usuario = t.DameTurno() != 0;
    const int fila = usuario ? 1 : 0;
    bool hayHijos = false;
    std::int32_t valor = usuario ? std::numeric_limits<std::int32_t>::max()
                                 : -std::numeric_limits<std::int32_t>::max();
    for (int c = 0; c < 6; ++c) {
        if (!t.TieneSemillas(c, fila)) {
            continue;
        }
        TTablero hijo(t);
        hijo.Mover(c, fila);
        hijo.CambiarTurno();
        const std::int32_t v = Valor(hijo, profundidad - 1);
        valor = usuario ? (v < valor ? v : valor) : (v > valor ? v : valor);
        hayHijos = true;
    }
    return hayHijos ? valor : t.Puntos(0) - t.Puntos(1);
}

/// The column the machine plays, or -1 when the root has no move.
inline int Mejor(const TTablero& t, int profundidad) {
    int eleccion = -1;
    std::int32_t mejor = -std::numeric_limits<std::int32_t>::max();
    ParaCadaHijo(t, [&](int c, const TTablero& hijo) {
        const std::int32_t v = Valor(hijo, profundidad - 1);
        if (eleccion < 0 || v > mejor) {
            mejor = v;
            eleccion = c;
        }
    });
    return eleccion;
}

/// Nodes of the full-width tree, root included.
inline long Nodos(const TTablero& t, int profundidad) {
    long nodos = 1;
    if (profundidad > 0) {
        ParaCadaHijo(t, [&](int, const TTablero& hijo) { nodos += Nodos(hijo, profundidad - 1); });
    }
    return nodos;
}

} // namespace minimax_plano
