#include "Module1.h"

#include <algorithm>
#include <array>
#include <limits>

int NumParejasDeOpcion(int opcionParejas) {
    static constexpr std::array<int, 4> parejas{4, 6, 10, 12};
    return parejas.at(static_cast<std::size_t>(opcionParejas));
}

std::int16_t SumaSaturada(std::int16_t a, int b) {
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
    m.Nombre1 = texto1Dos;
    m.Nombre2 = texto2;
    return true;
}

LineasFinales TextosFinJuego(const Module1& m, int puntos1, int puntos2) {
    if (m.UnJugador()) {
        const std::int16_t intentos = SumaSaturada(m.Fallos, NumParejasDeOpcion(m.OpcionParejas));
        return {m.Nombre1 + QStringLiteral(" has acabado el brindol con  ") +
                    QString::number(intentos) + QStringLiteral(" intentos"),
                QString()};
    }
    const auto linea = [](const QString& nombre, int puntos) {
        return nombre + QStringLiteral(" tiene ") + QString::number(puntos) +
               QStringLiteral(" puntos");
    };
    return {linea(m.Nombre1, puntos1), linea(m.Nombre2, puntos2)};
}
