#include "UTextosTolvara.h"

#include <array>

namespace Textos {

std::string Ayuda() {
    static constexpr std::array<const char*, 22> lineas = {
        "             TOLVARA",
        "",
        "",
        ">>>Objetivo: Capturar el máximo número de semillas. El ganador",
        "   será el que más capturas haya hecho al final de la partida.",
        "",
        ">>>Movimientos: Un movimiento para un jugador consiste en retirar",
        "   todas las semillas de una de sus casillas(con un clic) y depo-",
        "   sitar una en cada una de las siguientes en sentido contrario ",
        "   a las agujas del reloj(esto es automático). Cada vez mueve un",
        "   jugador excepto si no tiene ninguna casilla suya con semillas",
        "",
        ">>>Capturas: Si al hacer un movimiento la última semilla cae en",
        "   una casilla contraria que contiene 2 ó 3 semillas(antes de mover",
        "   tenía 1 ó 2) entonces se vacía la casilla y suben al marcador",
        "   del que ha movido el número de semillas de la casilla. Si",
        "   además la casilla anterior también tiene 2ó 3, ésta también son",
        "   capturadas independientemente del campo en que esté esa casilla.",
        "",
        ">>>Final: O bien cuando quedan 0 ó 1 semillas, o bien cuando que-",
        "   dando 2 semillas en el tablero, el jugador al que le toca mover",
        "   no puede hacer ninguna captura en el siguiente movimiento.",
    };
    std::string texto;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            texto += '\n';
        texto += lineas[i];
    }
    return texto;
}

namespace {

std::string Dueno(int lado) {
    return lado == 0 ? "de la máquina" : "del usuario";
}

} // namespace

std::string NombreCasilla(int col, int fila, std::optional<int> semillas) {
    std::string nombre = "Casilla " + std::to_string(col + 1) + ' ' + Dueno(fila);
    if (semillas)
        nombre += ": " + std::to_string(*semillas) + (*semillas == 1 ? " semilla" : " semillas");
    return nombre;
}

std::string NombreTurno(TEstadoTurno estado) {
    switch (estado) {
    case TEstadoTurno::Usuario:
        return "Turno: juega el usuario";
    case TEstadoTurno::Maquina:
        return "Turno: juega la máquina";
    case TEstadoTurno::Terminada:
        return "Turno: partida terminada";
    case TEstadoTurno::SinPartida:
        break;
    }
    return "Turno: sin partida";
}

std::string NombrePuntos(int lado, std::optional<int> puntos) {
    std::string nombre = "Puntos " + Dueno(lado);
    if (puntos)
        nombre += ": " + std::to_string(*puntos);
    return nombre;
}

} // namespace Textos
