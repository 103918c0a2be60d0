#pragma once

#include <optional>
#include <string>

// The fixed texts of the sowing game's window, in UTF-8. Line breaks are
// written as "\n".
namespace Textos {

/// Title of every plain message box.
inline constexpr const char* Titulo = "Tolvara";
/// Caption of the window.
inline constexpr const char* Leyenda = "Juego TOLVARA";

/// Announcement of the machine's move, followed by the column 1 to 6.
inline constexpr const char* Anuncio = "Voy a mover las semillas de mi casilla ";
inline constexpr const char* Enhorabuena =
    "****Fin de la partida****\n\n      ¡¡¡ENHORABUENA!!!\nLa máquina no ha podido contigo";
inline constexpr const char* OtraVez = "****Fin de la partida****\n\n         Ota vez será  :-(\n"
                                       "¡Practica un poco más que te hace falta!";

inline constexpr const char* CasillaContraria =
    "**** Error de movimiento: ****\n\nEsa casilla es del contrincante\n"
    "Haga clic en una de sus casillas";
inline constexpr const char* CasillaVacia =
    "**** Error de movimiento: ****\n\nEsa casilla no tiene semillas para mover\n"
    "Haga clic en otra casilla";

inline constexpr const char* NotaPasoAtras = "Método abreviado de Paso Atrás\n      Ctrl+P";
inline constexpr const char* SinJugadaAnterior =
    "****Error en funcionalidad****\n\nNo hay ninguna jugada anterior!!!!";

inline constexpr const char* PreguntaSalir = "¿Te quieres ir en serio?";
inline constexpr const char* Despedida = "Hasta otro juego!\n\npasa un buen día  ;-)";

/// The 22 lines of the rules, joined by line breaks, none after the last.
std::string Ayuda();

// What a screen reader says of the board. Columns are counted 1 to 6 from
// the left on both rows, as the machine's announcement counts them.

/// What the turn square shows.
enum class TEstadoTurno { SinPartida, Usuario, Maquina, Terminada };

/// "Casilla 3 del usuario: 4 semillas" for cell (2, 1); row 0 is the
/// machine's. Without a count (no game yet) only the cell is named.
std::string NombreCasilla(int col, int fila, std::optional<int> semillas);
/// "Turno: juega el usuario", "Turno: juega la máquina", "Turno: partida
/// terminada" or "Turno: sin partida".
std::string NombreTurno(TEstadoTurno estado);
/// The description of the cell the machine played its last move from.
inline constexpr const char* UltimaJugada = "última jugada de la máquina";
/// "Puntos de la máquina: 5" for side 0, "Puntos del usuario: 5" for side 1;
/// without a score (no game yet) only the heading.
std::string NombrePuntos(int lado, std::optional<int> puntos);

} // namespace Textos
