#include "UAplicacionTolvara.h"
#include "UFormTolvara.h"
#include "ULineaOrdenesTolvara.h"
#include "UPlataformaTolvara.h"

#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    // --help, --version and a wrong option end here, before any display is needed.
    if (const std::optional<int> codigo = AtenderLineaOrdenes(argc, argv))
        return *codigo;
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const TPlataforma plataforma =
        ElegirPlataforma(QProcessEnvironment::systemEnvironment(), argumentos);
    if (!plataforma.SinPantalla.isEmpty()) {
        std::fputs(plataforma.SinPantalla.toLocal8Bit().constData(), stderr);
        return 1;
    }
    TArranquePlataforma arranque(plataforma);
    TAplicacion aplicacion(argc, argv);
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
        TAplicacion::MostrarExcepcion(QStringLiteral("Excepción desconocida"));
    }
    return 0;
}
