#include "Baraja.h"

// A card out of play holds 0 and gives the path of 0.gif; an index outside the array makes at()
// throw.
QString Baraja::RutaDeCarta(int carta) const {
    return RutaDibujo(carpeta, dibujos.at(static_cast<std::size_t>(carta)));
}

std::optional<Baraja> PrepararBaraja(int numParejas, const QString& carpetaActual,
                                     const QString& carpetaPrograma, Azar& azar) {
    azar.Sembrar();
    Baraja baraja;
    baraja.carpeta = CarpetaDibujosTablero(carpetaActual, carpetaPrograma);
    const int totalDibujos = ContarDibujos(baraja.carpeta);
    if (totalDibujos < numParejas)
        return std::nullopt;
    baraja.nombres = CargarNombresDibujos(RutaNombresDibujos(baraja.carpeta, carpetaPrograma));
    baraja.reparto = SortearReparto(numParejas, totalDibujos, azar);
    // Consecutive positions share a drawn picture: m = 6 and m = 7 both take Dibujos[3], so those
    // two cards match.
    for (int m = 0; m < 2 * numParejas; ++m) {
        const auto carta =
            static_cast<std::size_t>(baraja.reparto.Posiciones.at(static_cast<std::size_t>(m)));
        baraja.dibujos.at(carta) = baraja.reparto.Dibujos.at(static_cast<std::size_t>(m / 2));
    }
    return baraja;
}
