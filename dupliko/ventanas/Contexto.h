#pragma once

#include "Module1.h"
#include "Servicios.h"

#include <QString>

// What every window of the pairs game reaches: the shared state, the services
// that tests replace, and the program's folder.
struct Contexto {
    Module1 modulo;
    Avisos& avisos;
    Espera& espera;
    Azar& azar;
    Salida& salida;
    QString carpetaPrograma;
};
