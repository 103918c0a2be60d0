#pragma once

// Whole games watched move by move. A game is played through the turn flow
// the window uses; after every move the rules that always hold are checked,
// and every choice of the machine is compared with the plain minimax. Shared
// by the tree test and the fuzz target, which differ only in how they pick
// the user's moves.

#include "UPartidaTolvara.h"
#include "Uarboltolvara.h"
#include "minimax_plano.h"
#include "posiciones.h"

#include <array>
#include <cstdint>

namespace vigilancia {

/// The first rule that `despues` breaks one move after `antes`, or null.
inline const char* ReglaRota(const TTablero& antes, const TTablero& despues) {
    if (posiciones::TotalSemillas(despues) != 48)
        return "seeds add up to 48";
    if (despues.DameTurno() > 1)
        return "the side to move is 0 or 1";
    if (despues.Puntos(0) < antes.Puntos(0) || despues.Puntos(1) < antes.Puntos(1))
        return "scores never fall";
    if (!despues.FinPartida() && !despues.PuedeJugar())
        return "the side to move has a seed";
    return nullptr;
}

/// The user's pit chosen by `eleccion` among the legal ones, counted from
/// the left and wrapping round; -1 when the user has none.
inline int Legal(const TTablero& t, unsigned eleccion) {
    int columnas[6];
    int n = 0;
    for (int c = 0; c < 6; ++c) {
        if (t.TieneSemillas(c, 1))
            columnas[n++] = c;
    }
    return n == 0 ? -1 : columnas[eleccion % static_cast<unsigned>(n)];
}

/// Everything that decides how a game goes on: the pits, both scores and
/// the side to move. With a few single seeds left and no capture in reach, a
/// game can come back to a position and go round for ever.
using TClave = std::array<int, 15>;

inline TClave Clave(const TTablero& t) {
    TClave clave{};
    const posiciones::TPozos pits = posiciones::Leer(t);
    for (int p = 0; p < 12; ++p)
        clave[p] = pits[p];
    clave[12] = t.Puntos(0);
    clave[13] = t.Puntos(1);
    clave[14] = t.DameTurno();
    return clave;
}

/// Follows one call of the turn flow on `tablero` and keeps the first rule
/// that broke.
class TVigia final : public TInformeTurno {
public:
    TVigia(const TTablero& tablero, std::uint8_t nivel)
        : tablero_(tablero), antes_(tablero), nivel_(nivel) {}

    void AnunciarJugada(int columna) override {
        if (columna < 0 || columna > 5 || !tablero_.TieneSemillas(columna, 0))
            Anotar("the tree plays a legal pit");
        else if (columna != minimax_plano::Mejor(tablero_, nivel_))
            Anotar("the tree agrees with minimax");
        else if (TArbol(tablero_, nivel_).Valorar() != minimax_plano::Valor(tablero_, nivel_))
            Anotar("the tree's value agrees with minimax");
    }
    void MostrarJugada(TCelda) override { Tras(); }
    void TerminarPartida(TCelda) override { Tras(); }

    /// The first broken rule, or null.
    const char* Fallo() const { return fallo_; }
    /// Moves played, the user's and the machine's.
    int Jugadas() const { return jugadas_; }

private:
    void Tras() {
        ++jugadas_;
        Anotar(ReglaRota(antes_, tablero_));
        antes_ = tablero_;
    }
    void Anotar(const char* regla) {
        if (!fallo_)
            fallo_ = regla;
    }

    const TTablero& tablero_;
    TTablero antes_;
    std::uint8_t nivel_;
    const char* fallo_ = nullptr;
    int jugadas_ = 0;
};

} // namespace vigilancia
