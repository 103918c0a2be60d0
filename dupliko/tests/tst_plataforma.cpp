// Where Dupliko opens: the platform test both games share (PruebaPlataforma.h),
// bound to Dupliko's choice of platform and to the built program.
#include "Plataforma.h"
#include "PruebaPlataforma.h"

#include <utility>

int main(int argc, char* argv[]) {
    TJuegoPlataforma juego;
    juego.Nombre = QStringLiteral("dupliko");
    juego.Programa = QStringLiteral(DUPLIKO_PROGRAMA);
    juego.Elegir = [](const QProcessEnvironment& entorno, const QStringList& argumentos) {
        const Plataforma plataforma = ElegirPlataforma(entorno, argumentos);
        return TEleccionPlataforma{plataforma.qpa, plataforma.respaldo, plataforma.sinPantalla};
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
