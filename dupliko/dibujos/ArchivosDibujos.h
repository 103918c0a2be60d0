#pragma once

// The names on disk of the pictures: the folder "graficos" that holds the
// cards, and a card picture's file name, its number followed by ".gif". The
// board's pictures are the files 1.gif, 2.gif, ... of its picture folder and
// only the unbroken run from 1 counts: the count stops at the first number
// whose file is missing, and a missing folder counts as no pictures.

#include <QString>

/// The name of the picture folder, inside the program's or the working folder.
inline constexpr QLatin1StringView CarpetaGraficos("graficos");

/// The file name of picture number n: "n.gif", n in decimal.
QString NombreDibujo(int numero);

/// Full path of picture number n in the folder.
QString RutaDibujo(const QString& carpeta, int numero);

/// The folder "graficos" inside the given folder.
QString RutaGraficos(const QString& carpeta);

/// Largest n such that 1.gif .. n.gif all exist as plain files in the folder.
int ContarDibujos(const QString& carpeta);

/// The folder the board reads pictures from: "graficos" in the working folder;
/// when the working folder has none, "graficos" in the program's folder, or the
/// program's folder itself when more cards follow one another there (a folder
/// where "graficos" could not be made or filled: the cards are read where they
/// lie). On a tie "graficos" wins.
QString CarpetaDibujosTablero(const QString& carpetaActual, const QString& carpetaPrograma);
