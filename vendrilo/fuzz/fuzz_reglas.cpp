// Fuzzing the sowing game's rules and the machine's search.
//
// The input is read as a position and a game played from it:
//   bytes 0..13   weights that share the 48 seeds among the twelve pits and
//                 the two scores (all zero: the opening position);
//   byte 14       the side to move (low bit) and the level (1 to 4) of the
//                 machine's opening moves (bits 1 and 2);
//   the rest      one byte per turn of the user: its low six bits pick one of
//                 the legal pits, its top two bits the level of the machine's
//                 replies.
// Turns are played through the window's turn flow. After every move the
// seeds must still add up to 48, the side to move must be 0 or 1, the scores
// must never fall, the side to move must have a seed, and each of the tree's
// choices must be a legal pit that agrees with a plain recursive minimax.

#include "posiciones.h"
#include "vigilancia.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Exigir(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "broken rule: %s\n", que);
        std::abort();
    }
}

// Shares 48 seeds in proportion to the weights; what rounding leaves over
// goes to the slots in order.
TTablero PosicionDesde(const std::uint8_t* datos, std::size_t tam) {
    constexpr int kHuecos = 14; // twelve pits, the machine's score, the user's
    int pesos[kHuecos] = {};
    int total = 0;
    for (int i = 0; i < kHuecos && static_cast<std::size_t>(i) < tam; ++i) {
        pesos[i] = datos[i];
        total += datos[i];
    }
    const int turno = tam > kHuecos ? datos[kHuecos] & 1 : 1;
    if (total == 0) {
        return TTablero(static_cast<std::uint8_t>(turno));
    }
    int cuentas[kHuecos];
    int repartidas = 0;
    for (int i = 0; i < kHuecos; ++i) {
        cuentas[i] = 48 * pesos[i] / total;
        repartidas += cuentas[i];
    }
    for (int i = 0; repartidas < 48; i = (i + 1) % kHuecos) {
        if (pesos[i] > 0) {
            ++cuentas[i];
            ++repartidas;
        }
    }
    posiciones::TPozos pits{};
    for (int p = 0; p < 12; ++p) {
        pits[p] = cuentas[p];
    }
    TTablero t = posiciones::Posicion(pits, cuentas[12], cuentas[13], turno);
    // A real board never leaves the move with a side that has no seed while
    // the other side has some.
    if (!t.PuedeJugar()) {
        t.CambiarTurno();
    }
    return t;
}

// Stops at the first broken rule.
void Vigilar(const vigilancia::TVigia& vigia) {
    Exigir(vigia.Fallo() == nullptr, vigia.Fallo());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    TTablero t = PosicionDesde(datos, tam);
    Exigir(posiciones::TotalSemillas(t) == 48, "seeds add up to 48 at the start");

    const auto apertura = static_cast<std::uint8_t>(1 + (tam > 14 ? (datos[14] >> 1) & 3 : 0));
    vigilancia::TVigia vigia(t, apertura);
    JugarMaquina(t, apertura, vigia);
    Vigilar(vigia);
    for (std::size_t i = 15; i < tam && !t.FinPartida(); ++i) {
        const int columna = vigilancia::Legal(t, datos[i] & 0x3F);
        Exigir(columna >= 0, "the user has a move");
        const auto nivel = static_cast<std::uint8_t>(1 + (datos[i] >> 6));
        vigilancia::TVigia turno(t, nivel);
        JugarUsuario(t, {columna, 1}, nivel, turno);
        Vigilar(turno);
    }
    return 0;
}
