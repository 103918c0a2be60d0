#pragma once

// Everything a board needs to deal one game, without a window: the picture
// folder ("graficos" in the working folder, else the program's), the count of
// its unbroken run of pictures, the pictures' names, the deal, and the picture
// each card shows. The generator is seeded once per deal, before anything
// else; with fewer pictures than pairs there is nothing to deal, and the board
// reports it.

#include "ArchivosDibujos.h"
#include "NombresDibujos.h"
#include "Reparto.h"
#include "Servicios.h"

#include <QString>
#include <array>
#include <optional>

struct Baraja {
    QString carpeta;        // the picture folder the deal drew from
    NombresDibujos nombres; // the pictures' names, as many as its names file gives
    Reparto reparto;
    std::array<int, MaxCartas> dibujos{}; // picture number on each card in play, 0 elsewhere

    /// Full path of the picture on card carta.
    QString RutaDeCarta(int carta) const;
};

/// Deals numParejas pairs from the pictures the board finds; nothing (too few
/// pictures) when the folder holds fewer than numParejas of them.
std::optional<Baraja> PrepararBaraja(int numParejas, const QString& carpetaActual,
                                     const QString& carpetaPrograma, Azar& azar);

/// One line for standard error when the board finds too few pictures: the
/// folder it read, how many pictures follow one another there, and the first
/// card, from 1.gif to the one that ends the run, that is missing or cannot be
/// shown, with why ("no existe", "no hay permiso para leerlo", ...).
QString ExplicarFaltaDibujos(const QString& carpeta, int numParejas);
