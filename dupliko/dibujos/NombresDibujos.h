#pragma once

// Short names of the card pictures, read from "nombres.txt" kept beside
// the pictures: one picture a line, its number, a tab, then its name (UTF-8).
// Lines that do not have that form are skipped, as are numbers outside 1..999,
// empty names and, for a number given twice, every line after the first. Names
// are trimmed and cut at MaxLetrasNombre characters, and the file is read only
// up to MaxBytesNombres. A missing or unreadable file gives no names; the game
// then speaks of a picture by its number. The file is in Spanish; each name is
// given in the program's language when the catalogue has it.

#include <QHash>
#include <QString>

inline constexpr int MaxLetrasNombre = 60;
inline constexpr qint64 MaxBytesNombres = 64 * 1024;

/// Picture number -> its name.
using NombresDibujos = QHash<int, QString>;

/// Reads the names file at ruta; anything wrong only loses names.
NombresDibujos CargarNombresDibujos(const QString& ruta);

/// The names file for a picture folder: "nombres.txt" in it, or else the one in
/// the program's folder (where the pictures were delivered). Empty when neither exists.
QString RutaNombresDibujos(const QString& carpetaDibujos, const QString& carpetaPrograma);

/// What a screen reader says of card indice (0-based): "Carta 5: boca abajo", or the
/// picture's name ("Carta 5: perro") when face up, or its number when the name is unknown.
QString TextoCarta(int indice, bool bocaArriba, const NombresDibujos& nombres, int dibujo);
