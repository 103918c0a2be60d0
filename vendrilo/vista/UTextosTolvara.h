#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>

// The fixed texts of the sowing game's window, in UTF-8. Line breaks are
// written as "\n". The texts are Spanish as the game was written; each one is
// marked for the translators, and Traducido() gives it in the player's
// language (as written when no catalogue of that language is loaded).
namespace Textos {

/// Title of every plain message box: the game's name, never translated.
inline constexpr const char* Titulo = "Tolvara";
/// Caption of the window.
inline constexpr const char* Leyenda = QT_TRANSLATE_NOOP("Textos", "Juego TOLVARA");

/// Announcement of the machine's move, followed by the column 1 to 6.
inline constexpr const char* Anuncio =
    //: The number of the computer's pit, 1 to 6 from the left, follows the text.
    QT_TRANSLATE_NOOP("Textos", "Voy a mover las semillas de mi casilla ");
inline constexpr const char* Enhorabuena = QT_TRANSLATE_NOOP(
    "Textos",
    "****Fin de la partida****\n\n      ¡¡¡ENHORABUENA!!!\nLa máquina no ha podido contigo");
inline constexpr const char* OtraVez =
    QT_TRANSLATE_NOOP("Textos", "****Fin de la partida****\n\n         Ota vez será  :-(\n"
                                "¡Practica un poco más que te hace falta!");

inline constexpr const char* CasillaContraria = QT_TRANSLATE_NOOP(
    "Textos", "**** Error de movimiento: ****\n\nEsa casilla es del contrincante\n"
              "Haga clic en una de sus casillas");
inline constexpr const char* CasillaVacia = QT_TRANSLATE_NOOP(
    "Textos", "**** Error de movimiento: ****\n\nEsa casilla no tiene semillas para mover\n"
              "Haga clic en otra casilla");

inline constexpr const char* NotaPasoAtras =
    QT_TRANSLATE_NOOP("Textos", "Método abreviado de Paso Atrás\n      Ctrl+P");
inline constexpr const char* SinJugadaAnterior = QT_TRANSLATE_NOOP(
    "Textos", "****Error en funcionalidad****\n\nNo hay ninguna jugada anterior!!!!");

inline constexpr const char* PreguntaSalir =
    QT_TRANSLATE_NOOP("Textos", "¿Te quieres ir en serio?");
inline constexpr const char* Despedida =
    QT_TRANSLATE_NOOP("Textos", "Hasta otro juego!\n\npasa un buen día  ;-)");

/// What an exception without a text of its own is reported as.
inline constexpr const char* ExcepcionDesconocida =
    QT_TRANSLATE_NOOP("Textos", "Excepción desconocida");

/// One of the texts above in the player's language.
QString Traducido(const char* texto);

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
inline constexpr const char* UltimaJugada =
    QT_TRANSLATE_NOOP("Textos", "última jugada de la máquina");
/// "Puntos de la máquina: 5" for side 0, "Puntos del usuario: 5" for side 1;
/// without a score (no game yet) only the heading.
std::string NombrePuntos(int lado, std::optional<int> puntos);

} // namespace Textos
