#pragma once

// Card layout of the board. The cards form a grid filled row by row from the
// top left, so card index = row x columns + column. With W and H the screen
// size in twips and c columns, every card is floor(W / c - 150) wide and the
// card in column j starts at j x width + 300, so neighbours touch. Rows depend
// on the row divisor d (the number of rows): row 0 starts at 300 and is
// floor(H/d - 450) high; row r > 0 starts at floor(H/d x r) - 150 - 350 (r - 1)
// and is floor(H/d - 400) high. With two rows (4 pairs) both rows are
// floor(H/2 - 800) high. Every floor is taken on the exact (floating point)
// value, after any multiplication. A card's picture pane sits at 1, 100 inside
// its frame and is 1 twip narrower and 125 twips lower than the frame.

#include "Twips.h"

#include <vector>

/// Rows and columns of the grid for a pair-count index 0..3.
struct Rejilla {
    int filas = 0;
    int columnas = 0;
};
Rejilla RejillaDeOpcion(int opcionParejas);

/// Frames of the cards in play, in index order, for a screen of W x H twips.
std::vector<RectTwips> MarcosDeCartas(int opcionParejas, double anchoPantalla, double altoPantalla);

// The board fills the screen's work area, less its frame: on a desktop with a
// panel, or a title bar, the client area is lower than the screen. Where the
// last row laid out for the whole screen would end below that area, the cards
// are laid out for the largest screen height whose last row ends within it;
// elsewhere they are laid out for the screen as it is.

/// The lowest pixel row (exclusive) the cards reach on a screen H twips high.
int FondoDeCartas(int opcionParejas, double altoPantalla);

/// The screen height in twips to lay the cards out for, on a screen
/// `altoPantalla` twips high, in a client area `altoCliente` pixels high.
double AltoDeReparto(int opcionParejas, double altoPantalla, int altoCliente);

/// The client height of the board in pixels: the work area's height
/// `altoDisponible` less the frame's top and bottom `marco`; or, when the
/// window is maximised and `altoMaximizada` (its client height then) is
/// positive, that where it is lower (a compositor whose panels the work area
/// does not show).
int AltoClienteTablero(int altoDisponible, int marco, int altoMaximizada);

/// The place of a picture pane inside a frame of the given size.
RectTwips PanelDeMarco(const RectTwips& marco);

// Moving the keyboard focus over the cards in play. Left and right follow the
// reading order, so they run on into the row above or below; up and down keep
// the column. A move that would leave the grid keeps the focus where it is.
enum class Desplazamiento { Izquierda, Derecha, Arriba, Abajo, Primera, Ultima };

/// The card the focus goes to from card indice for a pair-count index 0..3.
int CartaVecina(int opcionParejas, int indice, Desplazamiento desplazamiento);

/// Left of the second player's label on a screen W twips wide: floor(W / 3 x 2).
double LeftSegundoJugador(double anchoPantalla);
