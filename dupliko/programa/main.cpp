// The pairs game: starts at the splash window and runs until its last window closes.

#include "Formularios.h"
#include "Idioma.h"
#include "Instalacion.h"
#include "LineaDeOrdenes.h"
#include "Plataforma.h"
#include "ServiciosReales.h"
#include "Ventanas.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {

QIcon IconoPrograma() {
    QIcon icono;
    for (int lado : {16, 32, 48, 64, 128, 256})
        icono.addFile(QStringLiteral(":/icono/dupliko-%1.png").arg(lado), QSize(lado, lado));
    return icono;
}

} // namespace

int main(int argc, char* argv[]) {
    // The language comes first: the command line already answers in it.
    Idioma idioma(IdiomaPreferido(QProcessEnvironment::systemEnvironment(), IdiomasConCatalogo()));
    // --help, --version and a wrong option end here, before any display is needed.
    if (const std::optional<int> codigo = AtenderLineaOrdenes(argc, argv, idioma.Catalogo()))
        return *codigo;
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const Plataforma plataforma =
        ElegirPlataforma(QProcessEnvironment::systemEnvironment(), argumentos, idioma.Catalogo());
    if (!plataforma.sinPantalla.isEmpty()) {
        std::fputs(plataforma.sinPantalla.toLocal8Bit().constData(), stderr);
        return 1;
    }
    ArranquePlataforma arranque(plataforma, idioma.Catalogo());
    QApplication app(argc, argv);
    idioma.Instalar();
    if (!arranque.Comprobar())
        return 1;
    QApplication::setApplicationName(TituloPrograma());
    QApplication::setApplicationVersion(VersionPrograma());
    QApplication::setWindowIcon(IconoPrograma());
    // The window layer ends the program when its last window closes; windows
    // that are only hidden for a moment must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    AvisosReales avisos;
    EsperaReal espera;
    AzarReal azar;
    SalidaReal salida;
    // A window destroyed by another program ends this one: nothing is kept,
    // and no window would be left to play on.
    VigiaVentanas vigia([&salida] { salida.Terminar(); });
    // An installed copy finds its pictures under <prefix>/share/games/dupliko; a copy
    // run from its own folder keeps them beside the program.
    const QString datos = CarpetaDatos(QApplication::applicationDirPath());
    Contexto contexto{Module1{}, avisos, espera, azar, salida, datos};
    Ventanas ventanas(contexto, CrearFormulario);
    ventanas.Show(IdVentana::Form5);
    return QApplication::exec();
}
