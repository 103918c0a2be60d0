#pragma once

// The names on disk of the pictures: the folder "graficos" that holds the
// cards, and a card picture's file name, its number followed by ".gif".

#include <QString>

/// The name of the picture folder, inside the program's or the working folder.
inline constexpr QLatin1StringView CarpetaGraficos("graficos");

/// The file name of picture number n: "n.gif", n in decimal.
QString NombreDibujo(int numero);

/// Full path of picture number n in the folder.
QString RutaDibujo(const QString& carpeta, int numero);

/// The folder "graficos" inside the given folder.
QString RutaGraficos(const QString& carpeta);
