/*
 * Plays a turn as a series of moves, each one a call to Mover followed by Cerrar, which reports
 * the outcome. JugarUsuario goes straight on into JugarMaquina, whose loop condition decides
 * whether a reply is due. JugarUsuario checks nothing itself, so callers ask ComprobarJugada
 * first.
 */
#include "UPartidaTolvara.h"

#include "Uarboltolvara.h"

namespace {

// A move just played ends the game or passes the turn.
void Cerrar(TTablero& tablero, TCelda desde, TInformeTurno& informe) {
    if (tablero.FinPartida()) {
        informe.TerminarPartida(desde);
        return;
    }
    tablero.CambiarTurno();
    informe.MostrarJugada(desde);
}

} // namespace

TRechazo ComprobarJugada(const TTablero& tablero, TCelda celda) {
    // Tested before the seeds, so an empty pit chosen during the machine's turn gives
    // CasillaContraria.
    if (tablero.DameTurno() != 1 || celda.Fila != 1)
        return TRechazo::CasillaContraria;
    if (!tablero.TieneSemillas(celda.Col, celda.Fila))
        return TRechazo::CasillaVacia;
    return TRechazo::Ninguno;
}

void JugarUsuario(TTablero& tablero, TCelda celda, std::uint8_t nivel, TInformeTurno& informe) {
    tablero.Mover(celda.Col, celda.Fila);
    Cerrar(tablero, celda, informe);
    JugarMaquina(tablero, nivel, informe);
}

void JugarMaquina(TTablero& tablero, std::uint8_t nivel, TInformeTurno& informe) {
    // May run several times: when the user has no seed, CambiarTurno leaves the turn at 0.
    while (tablero.DameTurno() == 0 && !tablero.FinPartida()) {
        const int columna = TArbol(tablero, nivel).MejorJugada();
        informe.AnunciarJugada(columna);
        tablero.Mover(columna, 0);
        Cerrar(tablero, {columna, 0}, informe);
    }
}

bool GanaUsuario(const TTablero& tablero) {
    return tablero.Puntos(1) >= tablero.Puntos(0);
}
