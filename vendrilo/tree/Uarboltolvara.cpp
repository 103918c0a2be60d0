#include "Uarboltolvara.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace {
constexpr std::int32_t kMaximo = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinimo = -kMaximo; // one above the smallest value

// Nodes of a full tree of depth d: (6^(d+1) - 1) / 5, capped at level 4's 1555.
// Sizes the arena's first block, so small trees take little memory.
std::size_t NodosComoMucho(std::uint8_t profundidad) {
    std::size_t nodos = 1;
    std::size_t nivel = 1;
    for (int d = 0; d < std::min<int>(profundidad, 4); ++d) {
        nivel *= 6;
        nodos += nivel;
    }
    return nodos;
}

constexpr std::size_t Redondear(std::size_t tam) {
    constexpr std::size_t a = alignof(std::max_align_t);
    return (tam + a - 1) & ~(a - 1);
}
} // namespace

// A bump allocator for one tree. Each node is carved from a few large blocks
// together with its board, and all blocks are released at once with the
// root. The objects in them are still destroyed one by one, by their owners.
struct TArbol::Arena {
    static_assert(alignof(TArbol) <= alignof(std::max_align_t));
    static_assert(alignof(TTablero) <= alignof(std::max_align_t));
    static constexpr std::size_t kNodo = Redondear(sizeof(TArbol));
    static constexpr std::size_t kTablero = Redondear(sizeof(TTablero));

    // Blocks stay well under the C library's trim threshold, so building and
    // freeing a tree does not hand memory back to the system every move.
    static constexpr std::size_t kNodosPorBloque = 256;

    explicit Arena(std::size_t nodos) {
        NuevoBloque(std::min(nodos, kNodosPorBloque) * (kNodo + kTablero));
    }

    void* Reservar(std::size_t tam) {
        if (libre < tam) {
            NuevoBloque(std::max(tam, kNodosPorBloque * (kNodo + kTablero)));
        }
        void* sitio = cursor;
        cursor += tam;
        libre -= tam;
        return sitio;
    }

private:
    void NuevoBloque(std::size_t bytes) {
        bloques.emplace_back(new std::byte[bytes]); // uninitialised: objects are built in it
        cursor = bloques.back().get();
        libre = bytes;
    }

    std::vector<std::unique_ptr<std::byte[]>> bloques;
    std::byte* cursor = nullptr;
    std::size_t libre = 0;
};

TArbol::TArbol(const TTablero& tablero, std::uint8_t profundidad)
    : TArbol(std::make_unique<Arena>(NodosComoMucho(profundidad)), tablero, profundidad) {}

TArbol::TArbol(std::unique_ptr<Arena> propia, const TTablero& tablero, std::uint8_t profundidad)
    : arena_(std::move(propia)),
      Posicion(::new (arena_->Reservar(Arena::kTablero)) TTablero(tablero)),
      Hijos(Expandir(*Posicion, profundidad, *arena_)) {}

TArbol::TArbol(Propio<TTablero> posicion, std::uint8_t profundidad, Arena& arena)
    : Posicion(std::move(posicion)), Hijos(Expandir(*Posicion, profundidad, arena)) {}

std::array<TArbol::Propio<TArbol>, 6> TArbol::Expandir(const TTablero& posicion,
                                                       std::uint8_t profundidad, Arena& arena) {
    std::array<Propio<TArbol>, 6> hijos;
    if (profundidad == 0) {
        return hijos;
    }
    const int fila = posicion.DameTurno() != 0 ? 1 : 0;
    for (int i = 0; i < 6; ++i) {
        if (posicion.TieneSemillas(i, fila)) {
            // The child's own board is the copy the move is played on.
            auto* sitio = static_cast<std::byte*>(arena.Reservar(Arena::kNodo + Arena::kTablero));
            Propio<TTablero> tablero(::new (sitio + Arena::kNodo) TTablero(posicion));
            tablero->Mover(i, fila);
            tablero->CambiarTurno();
            hijos[static_cast<std::size_t>(i)] = Propio<TArbol>(::new (sitio) TArbol(
                std::move(tablero), static_cast<std::uint8_t>(profundidad - 1), arena));
        }
    }
    return hijos;
}

TArbol::~TArbol() = default;

bool TArbol::EsHoja() const {
    // Most nodes are leaves: one test over the six pointers, not six branches.
    std::uintptr_t alguno = 0;
    for (const auto& hijo : Hijos) {
        alguno |= reinterpret_cast<std::uintptr_t>(hijo.get());
    }
    return alguno == 0;
}

std::int32_t TArbol::Valorar() const {
    if (EsHoja()) {
        return Posicion->Puntos(0) - Posicion->Puntos(1);
    }
    std::int32_t valor;
    if (Posicion->DameTurno() != 0) { // the user minimises
        valor = kMaximo;
        for (const auto& hijo : Hijos) {
            if (hijo) {
                valor = std::min(valor, hijo->Valorar());
            }
        }
    } else { // the machine maximises
        valor = kMinimo;
        for (const auto& hijo : Hijos) {
            if (hijo) {
                valor = std::max(valor, hijo->Valorar());
            }
        }
    }
    return valor;
}

int TArbol::MejorJugada() const {
    std::int32_t mejor = kMinimo;
    int eleccion = 0;
    for (int i = 0; i < 6; ++i) {
        const auto& hijo = Hijos[static_cast<std::size_t>(i)];
        if (hijo) {
            const std::int32_t v = hijo->Valorar();
            if (v > mejor) {
                mejor = v;
                eleccion = i;
            }
        }
    }
    return eleccion;
}
