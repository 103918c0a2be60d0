#pragma once

// The names on disk of the pictures: the folder "graficos" that holds the
// cards, and a card picture's file name, its number followed by ".gif".
//
// Where the board finds its cards. It reads "graficos" in the working folder,
// or, when the working folder has none, "graficos" in the program's folder;
// a card missing there is looked for beside the program, card by card, where
// the first run's set-up leaves any card it could not move (a read-only or
// full "graficos", a run cut short). The pictures are the files 1.gif, 2.gif,
// ... and only the unbroken run from 1 counts: the count stops at the first
// number found in neither place, and a missing folder holds no pictures.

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

/// The two places the board looks in for each card, in this order.
struct LugaresDibujos {
    QString graficos; // the picture folder
    QString programa; // the program's folder, where undelivered cards stay
};

/// The places for a board started in carpetaActual by a program in carpetaPrograma.
LugaresDibujos LugaresTablero(const QString& carpetaActual, const QString& carpetaPrograma);

/// Full path of card n: in "graficos" when it is a plain file there, else
/// beside the program; empty when neither place has it.
QString BuscarDibujo(const LugaresDibujos& lugares, int numero);

/// Largest n such that 1.gif .. n.gif are all found in one place or the other.
int ContarDibujos(const LugaresDibujos& lugares);
