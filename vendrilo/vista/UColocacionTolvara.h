#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a message box opens so that the player still sees the board.
//
// Every rectangle is in screen coordinates and counts the window frames,
// title bar and borders included. Four places are tried in this order:
// below the window, above it, to its right and to its left, each
// `SeparacionCaja` pixels clear of it and centred on it along the side they
// share. Each place is pushed inside the screen's available area; the first
// that then covers no pixel of the window wins. On a screen too small for
// that, the place covering the fewest pixels of the window wins, the earlier
// one on a tie. A box larger than the screen keeps its top-left corner on
// it, so that its title bar stays within reach.

/// Pixels between the window and a box placed beside it.
inline constexpr int SeparacionCaja = 8;

/// The top-left corner of the box's frame, of size `caja`, beside the frame
/// `ventana` on the available area `pantalla`.
QPoint ColocarCaja(const QRect& ventana, const QSize& caja, const QRect& pantalla);
