#include "Uarboltolvara.h"

#include <algorithm>
#include <limits>
#include <cstddef>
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
} // namespace

// A bump allocator for one tree: every node and board of the tree is carved
// from a few large blocks, and all of them are released at once with the
// root. Objects are still destroyed one by one, by their owners.
struct TArbol::Arena {
    static constexpr std::size_t kPorNodo = sizeof(TArbol) + sizeof(TTablero);

    // Blocks stay well under the C library's trim threshold, so building and
    // freeing a tree does not return memory to the system every move.
    static constexpr std::size_t kNodosPorBloque = 256;

    explicit Arena(std::size_t nodos) { NuevoBloque(std::min(nodos, kNodosPorBloque) * kPorNodo); }

    template <class T, class... Args> Propio<T> Crear(Args&&... args) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        constexpr std::size_t tam =
            (sizeof(T) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        if (libre < tam) {
            NuevoBloque(kNodosPorBloque * kPorNodo);
        }
        void* sitio = cursor;
        cursor += tam;
        libre -= tam;
        return Propio<T>(::new (sitio) T(std::forward<Args>(args)...));
    }

private:
    void NuevoBloque(std::size_t bytes) {
        bloques.emplace_back(new std::byte[bytes]); // left uninitialised: objects are built in it
        cursor = bloques.back().get();
        libre = bytes;
    }

    std::vector<std::unique_ptr<std::byte[]>> bloques;
    std::byte* cursor = nullptr;
    std::size_t libre = 0;
};

TArbol::TArbol(const TTablero& tablero, std::uint8_t profundidad)
    : TArbol(tablero, profundidad, std::make_unique<Arena>(NodosComoMucho(profundidad)), nullptr) {}

TArbol::TArbol(const TTablero& tablero, std::uint8_t profundidad, std::unique_ptr<Arena> propia,
               Arena* compartida)
    : arena_(std::move(propia)),
      Posicion((compartida ? *compartida : *arena_).Crear<TTablero>(tablero)),
      Hijos(Expandir(*Posicion, profundidad, compartida ? *compartida : *arena_)) {}

TArbol::~TArbol() = default;

std::array<TArbol::Propio<TArbol>, 6>
TArbol::Expandir(const TTablero& posicion, std::uint8_t profundidad, Arena& arena) {
    std::array<Propio<TArbol>, 6> hijos;
    if (profundidad == 0) {
        return hijos;
    }
    const int fila = posicion.DameTurno() != 0 ? 1 : 0;
    for (int i = 0; i < 6; ++i) {
        if (posicion.TieneSemillas(i, fila)) {
            TTablero copia(posicion);
            copia.Mover(i, fila);
            copia.CambiarTurno();
            hijos[i] = arena.Crear<TArbol>(copia, static_cast<std::uint8_t>(profundidad - 1),
                                           nullptr, &arena);
        }
    }
    return hijos;
}

bool TArbol::EsHoja() const {
    return std::all_of(Hijos.begin(), Hijos.end(), [](const auto& h) { return !h; });
}

std::int32_t TArbol::Valorar() const {
    bool hoja = true;
    std::int32_t valor;
    if (Posicion->DameTurno() != 0) { // the user minimises
        valor = kMaximo;
        for (const auto& hijo : Hijos) {
            if (hijo) {
                valor = std::min(valor, hijo->Valorar());
                hoja = false;
            }
        }
    } else { // the machine maximises
        valor = kMinimo;
        for (const auto& hijo : Hijos) {
            if (hijo) {
                valor = std::max(valor, hijo->Valorar());
                hoja = false;
            }
        }
    }
    return hoja ? Posicion->Puntos(0) - Posicion->Puntos(1) : valor;
}

int TArbol::MejorJugada() const {
    std::int32_t mejor = kMinimo;
    int eleccion = 0;
    for (int i = 0; i < 6; ++i) {
        if (Hijos[i]) {
            const std::int32_t v = Hijos[i]->Valorar();
            if (v > mejor) {
                mejor = v;
                eleccion = i;
            }
        }
    }
    return eleccion;
}
