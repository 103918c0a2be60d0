#include "Module1.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <limits>

// An index outside 0..3 makes at() throw std::out_of_range; a negative one becomes a huge size_t
// and throws as well.
int NumParejasDeOpcion(int opcionParejas) {
    static constexpr std::array<int, 4> parejas{4, 6, 10, 12};
    return parejas.at(static_cast<std::size_t>(opcionParejas));
}

std::int16_t SumaSaturada(std::int16_t a, int b) {
    // The sum is formed in the wider type before it is clamped: 32760 + 12 gives 32772, returned
    // as 32767.
    const long suma = static_cast<long>(a) + b;
    return static_cast<std::int16_t>(std::clamp<long>(
        suma, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

bool AceptarNombres(Module1& m, const QString& texto1Uno, const QString& texto1Dos,
                    const QString& texto2) {
    if (texto1Uno.isEmpty() && texto1Dos.isEmpty() && texto2.isEmpty())
        return false;
    if (!texto1Uno.isEmpty()) {
        m.Nombre1 = texto1Uno;
        return true;
    }
    // One of the two may be empty here. If it is texto2, UnJugador will take the game for a
    // one-player one.
    m.Nombre1 = texto1Dos;
    m.Nombre2 = texto2;
    return true;
}

namespace {

// A pattern's name (%1) filled in; where the name begins is kept, so the end
// window can shorten the name alone, wherever a language puts it.
QString ConNombre(const QString& patron, const QString& nombre, const QString& numero,
                  qsizetype& inicioNombre) {
    inicioNombre = std::max<qsizetype>(0, patron.indexOf(QLatin1String("%1")));
    // Both values go in with a single call, so a typed name that contains "%2" is not itself
    // filled in.
    return patron.arg(nombre, numero);
}

} // namespace

LineasFinales TextosFinJuego(const Module1& m, int puntos1, int puntos2) {
    LineasFinales lineas;
    if (m.UnJugador()) {
        const std::int16_t intentos = SumaSaturada(m.Fallos, NumParejasDeOpcion(m.OpcionParejas));
        lineas.linea1 = ConNombre(QCoreApplication::translate("Module1",
                                                              "%1 has acabado el brindol con  %2 "
                                                              "intentos",
                                                              nullptr, intentos),
                                  m.Nombre1, QString::number(intentos), lineas.inicioNombre1);
        return lineas;
    }
    // Only the first of two players can be left without a name (AceptarNombres).
    // The line then reads as the design's with an empty name; a translation
    // may need other words for it.
    const auto linea = [](const QString& nombre, int puntos, qsizetype& inicio) {
        if (nombre.isEmpty())
            //: The first player typed no name: the line begins where the name would be.
            return QCoreApplication::translate("Module1", " tiene %1 puntos", nullptr, puntos)
                .arg(puntos);
        return ConNombre(
            QCoreApplication::translate("Module1", "%1 tiene %2 puntos", nullptr, puntos), nombre,
            QString::number(puntos), inicio);
    };
    lineas.linea1 = linea(m.Nombre1, puntos1, lineas.inicioNombre1);
    lineas.linea2 = linea(m.Nombre2, puntos2, lineas.inicioNombre2);
    return lineas;
}
