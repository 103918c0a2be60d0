#include "Uarboltolvara.h"

#include <algorithm>
#include <limits>
#include <memory_resource>
#include <new>
#include <utility>

namespace {
constexpr std::int32_t kMaximo = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinimo = -kMaximo; // one above the smallest value

// Nodes of a full tree of depth d: (6^(d+1) - 1) / 5, capped at level 4's 1555.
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

struct TArbol::Arena {
    explicit Arena(std::size_t nodos)
        : recurso(nodos * (sizeof(TArbol) + sizeof(TTablero) + alignof(TArbol))) {}

    template <class T, class... Args> Propio<T> Crear(Args&&... args) {
        void* sitio = recurso.allocate(sizeof(T), alignof(T));
        return Propio<T>(::new (sitio) T(std::forward<Args>(args)...));
    }

    std::pmr::monotonic_buffer_resource recurso;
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
    if (EsHoja()) {
        return Posicion->Puntos(0) - Posicion->Puntos(1);
    }
    const bool usuario = Posicion->DameTurno() != 0;
    std::int32_t valor = usuario ? kMaximo : kMinimo;
    for (const auto& hijo : Hijos) {
        if (hijo) {
            const std::int32_t v = hijo->Valorar();
            valor = usuario ? std::min(valor, v) : std::max(valor, v);
        }
    }
    return valor;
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
