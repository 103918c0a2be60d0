#include "UAplicacionTolvara.h"
#include "UFormTolvara.h"
#include "ULineaOrdenesTolvara.h"

#include <exception>

int main(int argc, char* argv[]) {
    // --help, --version and a wrong option end here, before any display is needed.
    if (const std::optional<int> codigo = AtenderLineaOrdenes(argc, argv))
        return *codigo;
    TAplicacion aplicacion(argc, argv);
    try {
        TFormTolvara FormTolvara;
        FormTolvara.show();
        aplicacion.exec();
    } catch (const std::exception& error) {
        TAplicacion::MostrarExcepcion(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        TAplicacion::MostrarExcepcion(QStringLiteral("Excepción desconocida"));
    }
    return 0;
}
