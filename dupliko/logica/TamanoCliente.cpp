/*
 * Works out width and height independently, counting a negative frame measure as 0.
 */
#include "TamanoCliente.h"

#include <algorithm>

Medida TamanoCliente(Medida exterior, Medida marco, Medida controles) {
    return {std::max(exterior.ancho - std::max(marco.ancho, 0), controles.ancho),
            std::max(exterior.alto - std::max(marco.alto, 0), controles.alto)};
}
