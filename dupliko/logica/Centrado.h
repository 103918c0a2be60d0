#pragma once

// Centring a window on the screen. Everything is in twips and the window's
// size is its outer size. The halves are taken exactly and then rounded down
// to the whole number below, so a negative half goes further down (-7.5 -> -8).

struct PosicionTwips {
    int left = 0;
    int top = 0;
};

/// Left and top that place a window of the given outer size in the middle of the screen.
PosicionTwips PosicionCentrada(double anchoPantalla, double altoPantalla, double anchoVentana,
                               double altoVentana);
