#include "UAplicacionTolvara.h"
#include "UFormTolvara.h"

#include <exception>

int main(int argc, char* argv[]) {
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
