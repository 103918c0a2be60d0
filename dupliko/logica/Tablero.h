#pragma once

// The board's game state and the rules of a click on a card.
//
// A card is face up exactly when its picture pane is visible; the state keeps
// that visibility for every card and the window shows it. An accepted turn
// counts in CartasVueltas, so an odd count means an attempt waits for its
// second card. The second card matches when it and the card turned before form
// a row of the pair table, in either order; every row is checked. A match
// scores for the player on turn and keeps the turn. A miss is shown for a
// pause, then both cards go face down, Fallos grows by one (stopping at the
// 16-bit maximum) and, with two players, the turn passes.
//
// There is no turn variable: with two players the turn is read back from the
// two name labels. The first player is on turn when label 0 reads "juegas "
// and the first name (EnTurno), the second when label 1 reads "juegas " and
// the second name; each test looks at its own label, so equal names still
// work.

#include "Module1.h"
#include "Reparto.h"

#include <QString>
#include <array>

enum class ColorTexto { Predeterminado, Rojo, Negro };

/// A player label as the board window shows it.
struct Etiqueta {
    QString texto;
    ColorTexto color = ColorTexto::Predeterminado;
};

/// A score box: empty until its count first changes.
struct Marcador {
    bool visible = true;
    QString texto;
};

/// What a click on a card did.
enum class Jugada {
    Ignorada,     // the card was already face up
    Primera,      // first card of an attempt
    Pareja,       // second card, a match with pairs left
    UltimaPareja, // second card, the last pair: the game is over
    Fallo,        // second card, no match: pause, then DevolverFallo
};

class Tablero {
public:
    explicit Tablero(Module1& modulo) : modulo_(modulo) {}

    /// Points, found pairs and accepted turns back to 0; every card face down.
    void Reiniciar();
    /// Sets the pairs in play and the pair table dealt for them.
    void FijarParejas(int numParejas, const TablaParejas& parejas);
    /// Labels and score boxes for the start of a game; resets Fallos with one player.
    void PrepararJugadores();

    /// A click on card indice (0 .. 2 x NumParejas - 1).
    Jugada Voltear(int indice);
    /// Ends a missed attempt after its pause; indice is the second card.
    void DevolverFallo(int indice);

    bool BocaArriba(int indice) const { return bocaArriba_.at(static_cast<std::size_t>(indice)); }
    /// Whether the card belongs to a pair already found (face up for the rest of the game).
    bool Emparejada(int indice) const { return emparejada_.at(static_cast<std::size_t>(indice)); }
    const Etiqueta& EtiquetaDe(int i) const { return etiquetas_.at(static_cast<std::size_t>(i)); }
    const Marcador& MarcadorDe(int i) const { return marcadores_.at(static_cast<std::size_t>(i)); }
    int NumParejas() const { return numParejas_; }
    int Encontradas() const { return encontradas_; }
    int CartasVueltas() const { return cartasVueltas_; }
    int CartaAnterior() const { return cartaAnterior_; }
    int Puntos1() const { return puntos1_; }
    int Puntos2() const { return puntos2_; }
    const TablaParejas& Parejas() const { return parejas_; }

private:
    QString EnTurno(const QString& nombre) const;
    bool EsTurnoDe(int jugador) const;
    void PonerEtiqueta(int i, const QString& texto, ColorTexto color);
    void SumarPunto(int jugador);
    bool Forman(int a, int b) const;

    Module1& modulo_;
    int numParejas_ = 0;
    int encontradas_ = 0;
    int cartasVueltas_ = 0;
    int cartaAnterior_ = 0;
    int puntos1_ = 0;
    int puntos2_ = 0;
    TablaParejas parejas_{};
    std::array<bool, MaxCartas> bocaArriba_{};
    std::array<bool, MaxCartas> emparejada_{};
    std::array<Etiqueta, 2> etiquetas_{};
    std::array<Marcador, 2> marcadores_{};
};
