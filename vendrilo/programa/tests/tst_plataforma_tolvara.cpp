// Where Vendrilo opens: the platform test both games share (PruebaPlataforma.h),
// bound to Vendrilo's choice of platform and to the built program.
#include "PruebaPlataforma.h"
#include "UPlataformaTolvara.h"

#include <utility>

int main(int argc, char* argv[]) {
    TJuegoPlataforma juego;
    juego.Nombre = QStringLiteral("vendrilo");
    juego.Programa = QStringLiteral(TOLVARA_PROGRAMA);
    juego.Elegir = [](const QProcessEnvironment& entorno, const QStringList& argumentos) {
        const TPlataforma plataforma = ElegirPlataforma(entorno, argumentos);
        return TEleccionPlataforma{plataforma.Qpa, plataforma.Respaldo, plataforma.SinPantalla};
    };
    juego.PantallaCerrada = [](const QProcessEnvironment& entorno, const QString& plataforma) {
        return MensajePantallaCerrada(entorno, plataforma);
    };
    juego.OtraPantalla = [](const QProcessEnvironment& entorno, const QString& intentada,
                            const QString& usada) {
        return MensajeOtraPantalla(entorno, intentada, usada);
    };
    return EjecutarPruebaPlataforma(argc, argv, std::move(juego));
}
