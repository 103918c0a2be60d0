#pragma once

// The deal, from the count of pictures the board found (ArchivosDibujos.h).
// For p pairs, one picture is drawn per pair as floor(total x r) + 1 with a
// fresh uniform r in [0, 1); a number already drawn is drawn again, so the p
// pictures differ and each is equally likely. The 2p cards are then shuffled
// the same way: slot i gets floor(2p x r), drawn again while it repeats an
// earlier slot. Picture k lies on the cards of shuffled slots 2k and 2k + 1,
// which become row k of the pair table (columns 0 and 1).

#include "Servicios.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int MaxParejas = 12;
inline constexpr int MaxCartas = 2 * MaxParejas;

/// Row k holds the two card indexes that show the k-th picture drawn.
using TablaParejas = std::array<std::array<std::int16_t, 2>, MaxParejas>;

struct Reparto {
    std::vector<int> Dibujos;    // picture number of each pair, 1..total
    std::vector<int> Posiciones; // the card indexes 0..2p-1 in shuffled order
    TablaParejas Parejas{};      // rows 0..p-1 are meaningful
};

/// Deals p pairs from total pictures (total >= p) with draws from azar.
Reparto SortearReparto(int numParejas, int totalDibujos, Azar& azar);
