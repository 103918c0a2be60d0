#pragma once

#include <QString>
#include <cstdint>

// State shared by the windows of the pairs game for the whole run.
struct Module1 {
    std::uint8_t OpcionParejas = 0; // 0..3, standing for 4, 6, 10 or 12 pairs
    QString Nombre1;
    QString Nombre2; // empty in a one-player game
    std::int16_t Fallos = 0;

    /// A game is a one-player game exactly when the second name is empty.
    bool UnJugador() const { return Nombre2.isEmpty(); }
};

/// Title of the program, also used by message boxes that name none.
inline QString TituloPrograma() {
    return QStringLiteral("BRINDOL");
}

/// Pairs for a pair-count index (0 -> 4, 1 -> 6, 2 -> 10, 3 -> 12).
int NumParejasDeOpcion(int opcionParejas);

/// a + b held within the signed 16-bit range (it stops at the ends, it never wraps).
std::int16_t SumaSaturada(std::int16_t a, int b);

/// Stores the names typed in the players window. Returns false (and changes
/// nothing) when all three boxes are empty. A non-empty one-player box makes a
/// one-player game; otherwise both two-player boxes are taken as typed.
bool AceptarNombres(Module1& m, const QString& texto1Uno, const QString& texto1Dos,
                    const QString& texto2);

/// The two result lines of the end-of-game window, each with where its player's
/// name begins in it (the line is written in the player's language).
struct LineasFinales {
    QString linea1;
    QString linea2;
    qsizetype inicioNombre1 = 0;
    qsizetype inicioNombre2 = 0;
};
LineasFinales TextosFinJuego(const Module1& m, int puntos1, int puntos2);
