#pragma once

#include "Ventanas.h"

/// Creates the window of the given kind; the factory of the window layer.
std::unique_ptr<Ventana> CrearFormulario(IdVentana id, Ventanas& ventanas);
