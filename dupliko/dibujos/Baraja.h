#pragma once

// Everything a board needs to deal one game, without a window: where it finds
// its cards (ArchivosDibujos.h), the count of their unbroken run, the
// pictures' names, the deal, and the file each card shows. The generator is seeded once per deal,
// before anything else; with fewer pictures than pairs there is nothing to deal, and the board
// reports it.

#include "ArchivosDibujos.h"
#include "NombresDibujos.h"
#include "Reparto.h"
#include "Servicios.h"

#include <QString>
#include <array>
#include <optional>

struct Baraja {
    LugaresDibujos lugares; // where the deal found its cards
    NombresDibujos nombres; // the pictures' names, as many as its names file gives
    Reparto reparto;
    std::array<int, MaxCartas> dibujos{}; // picture number on each card in play, 0 elsewhere
    std::array<QString, MaxCartas> rutas; // full path of the picture on each card in play
};

/// Deals numParejas pairs from the pictures the board finds; nothing (too few
/// pictures) when the folder holds fewer than numParejas of them.
std::optional<Baraja> PrepararBaraja(int numParejas, const QString& carpetaActual,
                                     const QString& carpetaPrograma, Azar& azar);

/// One line for standard error when the board finds too few pictures: the
/// picture folder it read, how many pictures follow one another, and the first
/// card, from 1.gif to the one that ends the run, that is missing or cannot be
/// shown, with why ("no existe", "no hay permiso para leerlo", ...).
QString ExplicarFaltaDibujos(const LugaresDibujos& lugares, int numParejas);
