#include "UTextosTolvara.h"

#include <QCoreApplication>

namespace Textos {

namespace {

// The rules as one text, so that a translator can break its lines anew.
constexpr const char* TextoAyuda = QT_TRANSLATE_NOOP(
    "Textos", "             TOLVARA\n"
              "\n"
              "\n"
              ">>>Objetivo: Capturar el máximo número de semillas. El ganador\n"
              "   será el que más capturas haya hecho al final de la partida.\n"
              "\n"
              ">>>Movimientos: Un movimiento para un jugador consiste en retirar\n"
              "   todas las semillas de una de sus casillas(con un clic) y depo-\n"
              "   sitar una en cada una de las siguientes en sentido contrario \n"
              "   a las agujas del reloj(esto es automático). Cada vez mueve un\n"
              "   jugador excepto si no tiene ninguna casilla suya con semillas\n"
              "\n"
              ">>>Capturas: Si al hacer un movimiento la última semilla cae en\n"
              "   una casilla contraria que contiene 2 ó 3 semillas(antes de mover\n"
              "   tenía 1 ó 2) entonces se vacía la casilla y suben al marcador\n"
              "   del que ha movido el número de semillas de la casilla. Si\n"
              "   además la casilla anterior también tiene 2ó 3, ésta también son\n"
              "   capturadas independientemente del campo en que esté esa casilla.\n"
              "\n"
              ">>>Final: O bien cuando quedan 0 ó 1 semillas, o bien cuando que-\n"
              "   dando 2 semillas en el tablero, el jugador al que le toca mover\n"
              "   no puede hacer ninguna captura en el siguiente movimiento.");

QString Casilla(int col, int fila) {
    const QString numero = QString::number(col + 1);
    return fila == 0
               ? Traducido(QT_TRANSLATE_NOOP("Textos", "Casilla %1 de la máquina")).arg(numero)
               : Traducido(QT_TRANSLATE_NOOP("Textos", "Casilla %1 del usuario")).arg(numero);
}

QString Semillas(int semillas) {
    // One seed has a text of its own: without a catalogue the plural text
    // would say "1 semillas".
    if (semillas == 1)
        return Traducido(QT_TRANSLATE_NOOP("Textos", "1 semilla"));
    return QCoreApplication::translate("Textos", "%n semillas", nullptr, semillas);
}

// "Name: value", as a screen reader reads a control and what it holds.
QString ConValor(const QString& nombre, const QString& valor) {
    //: A pit or a score named, then what it holds: "Pit 3: 4 seeds".
    return QCoreApplication::translate("Textos", "%1: %2").arg(nombre, valor);
}

} // namespace

QString Traducido(const char* texto) {
    return QCoreApplication::translate("Textos", texto);
}

std::string Ayuda() {
    return Traducido(TextoAyuda).toStdString();
}

std::string NombreCasilla(int col, int fila, std::optional<int> semillas) {
    const QString nombre = Casilla(col, fila);
    return (semillas ? ConValor(nombre, Semillas(*semillas)) : nombre).toStdString();
}

std::string NombreTurno(TEstadoTurno estado) {
    const char* texto = QT_TRANSLATE_NOOP("Textos", "Turno: sin partida");
    switch (estado) {
    case TEstadoTurno::Usuario:
        texto = QT_TRANSLATE_NOOP("Textos", "Turno: juega el usuario");
        break;
    case TEstadoTurno::Maquina:
        texto = QT_TRANSLATE_NOOP("Textos", "Turno: juega la máquina");
        break;
    case TEstadoTurno::Terminada:
        texto = QT_TRANSLATE_NOOP("Textos", "Turno: partida terminada");
        break;
    case TEstadoTurno::SinPartida:
        break;
    }
    return Traducido(texto).toStdString();
}

std::string NombrePuntos(int lado, std::optional<int> puntos) {
    const QString nombre = lado == 0
                               ? Traducido(QT_TRANSLATE_NOOP("Textos", "Puntos de la máquina"))
                               : Traducido(QT_TRANSLATE_NOOP("Textos", "Puntos del usuario"));
    return (puntos ? ConValor(nombre, QString::number(*puntos)) : nombre).toStdString();
}

} // namespace Textos
