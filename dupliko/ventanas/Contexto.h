#pragma once

#include "Module1.h"
#include "Servicios.h"

#include <QString>

// What every window of the pairs game reaches: the shared state, the services
// that tests replace, the program's folder, and the board's points, which the
// board writes and the end-of-game window reads.
struct Contexto {
    Module1 modulo;
    Avisos& avisos;
    Espera& espera;
    Azar& azar;
    Salida& salida;
    QString carpetaPrograma;
    int Puntos1 = 0;
    int Puntos2 = 0;
};
