/*
 * Centres by halving the leftover space; floor precedes the cast, which alone would turn -7.5 into
 * -7.
 */
#include "Centrado.h"

#include <cmath>

PosicionTwips PosicionCentrada(double anchoPantalla, double altoPantalla, double anchoVentana,
                               double altoVentana) {
    return {static_cast<int>(std::floor((anchoPantalla - anchoVentana) / 2.0)),
            static_cast<int>(std::floor((altoPantalla - altoVentana) / 2.0))};
}
