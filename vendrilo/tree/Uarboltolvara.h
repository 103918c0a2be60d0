#pragma once

#include "Utablerotolvara.h"

#include <array>
#include <cstdint>
#include <memory>

// The machine's game tree.
//
// For each machine move the caller builds the complete tree from the current
// board down to a fixed depth (the level, 1 to 4): every non-empty pit of the
// side to move is expanded at every node, with no pruning, no move ordering
// and no randomness. Child i is the position after the side to move has
// played column i of its row and the turn has passed (a side without seeds
// passes, so the same side can move twice in a row; no pass nodes are needed).
//
// Leaves are worth the machine's captured seeds minus the user's; inner nodes
// take the minimum of their children when the user is to move and the maximum
// when the machine is. MejorJugada maximises over the root's children and
// keeps the first best one, so ties go to the lowest column: the leftmost pit
// of the machine's row on the screen. The same position and depth always give
// the same move.
//
// Each node owns its board and its children; destroying the root destroys the
// whole tree. All nodes and boards of one tree live in an arena owned by the
// root, so building a tree costs a handful of allocations instead of two per
// node; the caller's board is only copied, never owned or changed.
class TArbol {
    struct Arena;
    std::unique_ptr<Arena> arena_; // held by the root only

public:
    /// Destroys an object that lives in the tree's arena; the arena itself
    /// releases the memory when the root goes.
    template <class T> struct Destruir {
        void operator()(T* p) const noexcept { p->~T(); }
    };
    template <class T> using Propio = std::unique_ptr<T, Destruir<T>>;

    /// Builds the tree of `profundidad` moves from a copy of `tablero`.
    TArbol(const TTablero& tablero, std::uint8_t profundidad);
    ~TArbol();
    TArbol(const TArbol&) = delete;
    TArbol& operator=(const TArbol&) = delete;

    /// The node's own position, including whose turn it is there.
    const Propio<TTablero> Posicion;
    /// Child i: the position after column i of the mover's row; null when
    /// that pit is empty or no depth is left.
    const std::array<Propio<TArbol>, 6> Hijos;

    /// True when the node has no child.
    bool EsHoja() const;
    /// Minimax value of the node: machine's captures minus the user's.
    std::int32_t Valorar() const;
    /// Column (0 to 5) of the best child for the machine; 0 for a leaf.
    int MejorJugada() const;

private:
    TArbol(std::unique_ptr<Arena> propia, const TTablero& tablero, std::uint8_t profundidad);
    TArbol(Propio<TTablero> posicion, std::uint8_t profundidad, Arena& arena);
    static std::array<Propio<TArbol>, 6> Expandir(const TTablero& posicion,
                                                  std::uint8_t profundidad, Arena& arena);
};
