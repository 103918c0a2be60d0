// Fuzzing the sowing game's rules and the machine's search.
//
// The input is read as a position and a game played from it:
//   bytes 0..13   weights that share the 48 seeds among the twelve pits and
//                 the two scores (all zero: the opening position);
//   byte 14       the side to move (low bit);
//   the rest      one byte per move: on the user's turn it picks one of the
//                 legal pits, on the machine's turn it picks the level (1 to
//                 4) and the tree chooses the pit.
// After every step the seeds must still add up to 48, the side to move must
// be 0 or 1, the scores must never fall, and the tree's choice must be a
// legal pit that agrees with a plain recursive minimax.

#include "Uarboltolvara.h"
#include "minimax_plano.h"
#include "posiciones.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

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
    posiciones::Pits pits{};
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

std::vector<int> Legales(const TTablero& t, int fila) {
    std::vector<int> columnas;
    for (int c = 0; c < 6; ++c) {
        if (t.TieneSemillas(c, fila)) {
            columnas.push_back(c);
        }
    }
    return columnas;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    TTablero t = PosicionDesde(datos, tam);
    Exigir(posiciones::TotalSemillas(t) == 48, "seeds add up to 48 at the start");

    for (std::size_t i = 15; i < tam && !t.FinPartida(); ++i) {
        const int maqAntes = t.Puntos(0);
        const int usuAntes = t.Puntos(1);
        if (t.DameTurno() == 0) {
            const int nivel = 1 + datos[i] % 4;
            const TArbol raiz(t, static_cast<std::uint8_t>(nivel));
            const int m = raiz.MejorJugada();
            Exigir(m >= 0 && m < 6 && t.TieneSemillas(m, 0), "the tree plays a legal pit");
            Exigir(m == minimax_plano::Mejor(t, nivel), "the tree agrees with minimax");
            Exigir(raiz.Valorar() == minimax_plano::Valor(t, nivel),
                   "the tree's value agrees with minimax");
            t.Mover(m, 0);
        } else {
            const std::vector<int> columnas = Legales(t, 1);
            Exigir(!columnas.empty(), "the user has a move");
            t.Mover(columnas[datos[i] % columnas.size()], 1);
        }
        if (!t.FinPartida()) {
            t.CambiarTurno();
            Exigir(t.PuedeJugar(), "the side to move has a seed");
        }
        Exigir(posiciones::TotalSemillas(t) == 48, "seeds add up to 48");
        Exigir(t.DameTurno() == 0 || t.DameTurno() == 1, "the side to move is 0 or 1");
        Exigir(t.Puntos(0) >= maqAntes && t.Puntos(1) >= usuAntes, "scores never fall");
    }
    return 0;
}
