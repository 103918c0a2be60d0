#include "UAplicacionTolvara.h"
#include "UFormTolvara.h"
#include "ULineaOrdenesTolvara.h"
#include "UPlataformaTolvara.h"
#include "UTextosTolvara.h"
#include "UTraduccionTolvara.h"

#include <cstdio>
#include <exception>
#include <variant>

namespace {

// What the program can tell before it needs a display: the answer to the
// command line and the platform to open. The messages are translated, which
// takes an application object: a plain one, without a display, that ends with
// this function.
std::variant<int, TPlataforma> Preparar(int argc, char* argv[], TTraduccion& traduccion) {
    int sinArgumentos = 1;
    char* programa[] = {argv[0], nullptr};
    const QCoreApplication lectura(sinArgumentos, programa);
    traduccion.Instalar();
    // --help, --version and a wrong option end here.
    if (const std::optional<int> codigo = AtenderLineaOrdenes(argc, argv))
        return *codigo;
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    TPlataforma plataforma = ElegirPlataforma(QProcessEnvironment::systemEnvironment(), argumentos);
    if (!plataforma.SinPantalla.isEmpty()) {
        std::fputs(plataforma.SinPantalla.toLocal8Bit().constData(), stderr);
        return 1;
    }
    return plataforma;
}

} // namespace

int main(int argc, char* argv[]) {
    TTraduccion traduccion(
        IdiomaDelJugador(QProcessEnvironment::systemEnvironment(), IdiomasConCatalogo()));
    const std::variant<int, TPlataforma> preparado = Preparar(argc, argv, traduccion);
    if (const int* codigo = std::get_if<int>(&preparado))
        return *codigo;
    TArranquePlataforma arranque(std::get<TPlataforma>(preparado));
    TAplicacion aplicacion(argc, argv);
    traduccion.Instalar();
    if (!arranque.Comprobar())
        return 1;
    // A window destroyed by another program ends this one: nothing is kept.
    TVigiaVentanas vigia([] { QCoreApplication::exit(0); });
    try {
        TFormTolvara FormTolvara;
        FormTolvara.show();
        TAplicacion::exec();
    } catch (const std::exception& error) {
        TAplicacion::MostrarExcepcion(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        TAplicacion::MostrarExcepcion(Textos::Traducido(Textos::ExcepcionDesconocida));
    }
    return 0;
}
