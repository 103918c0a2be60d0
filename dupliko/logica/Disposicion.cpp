#include "Disposicion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Fila {
    double top;
    double height;
};

Fila FilaDeRejilla(int fila, int divisor, double alto) {
    const double parte = alto / divisor;
    if (divisor == 2) {
        const double altura = std::floor(parte - 800);
        return {fila == 0 ? 300.0 : std::floor(parte) - 150, altura};
    }
    if (fila == 0)
        return {300.0, std::floor(parte - 450)};
    // With alto 12000 and four rows, parte is 3000: row 1 starts at 2850, where row 0 ends, row 2
    // starts at 5500, and both are 2600 high.
    return {std::floor(parte * fila) - 150 - 350 * (fila - 1), std::floor(parte - 400)};
}

} // namespace

Rejilla RejillaDeOpcion(int opcionParejas) {
    static constexpr std::array<Rejilla, 4> rejillas{{{2, 4}, {3, 4}, {4, 5}, {4, 6}}};
    return rejillas.at(static_cast<std::size_t>(opcionParejas));
}

std::vector<RectTwips> MarcosDeCartas(int opcionParejas, double anchoPantalla,
                                      double altoPantalla) {
    const Rejilla rejilla = RejillaDeOpcion(opcionParejas);
    const double ancho = std::floor(anchoPantalla / rejilla.columnas - 150);
    std::vector<RectTwips> marcos;
    for (int fila = 0; fila < rejilla.filas; ++fila) {
        const Fila f = FilaDeRejilla(fila, rejilla.filas, altoPantalla);
        for (int columna = 0; columna < rejilla.columnas; ++columna)
            marcos.push_back({columna * ancho + 300, f.top, ancho, f.height});
    }
    return marcos;
}

int FondoDeCartas(int opcionParejas, double altoPantalla) {
    const Rejilla rejilla = RejillaDeOpcion(opcionParejas);
    const Fila ultima = FilaDeRejilla(rejilla.filas - 1, rejilla.filas, altoPantalla);
    return APixeles(ultima.top + ultima.height);
}

double AltoDeReparto(int opcionParejas, double altoPantalla, int altoCliente) {
    if (FondoDeCartas(opcionParejas, altoPantalla) <= altoCliente)
        return altoPantalla;
    // The bottom never falls as the height grows: the largest whole height
    // that fits is found by halving the range.
    double cabe = 0;
    double noCabe = altoPantalla;
    while (noCabe - cabe > 1) {
        const double medio = std::floor((cabe + noCabe) / 2);
        if (FondoDeCartas(opcionParejas, medio) <= altoCliente)
            cabe = medio;
        else
            noCabe = medio;
    }
    return cabe;
}

int AltoClienteTablero(int altoDisponible, int marco, int altoMaximizada) {
    const int alto = altoDisponible - marco;
    return altoMaximizada > 0 ? std::min(alto, altoMaximizada) : alto;
}

RectTwips PanelDeMarco(const RectTwips& marco) {
    return {1, 100, marco.width - 1, marco.height - 125};
}

int CartaVecina(int opcionParejas, int indice, Desplazamiento desplazamiento) {
    const Rejilla rejilla = RejillaDeOpcion(opcionParejas);
    const int ultima = rejilla.filas * rejilla.columnas - 1;
    int destino = indice;
    switch (desplazamiento) {
    case Desplazamiento::Izquierda:
        destino = indice - 1;
        break;
    case Desplazamiento::Derecha:
        destino = indice + 1;
        break;
    case Desplazamiento::Arriba:
        destino = indice - rejilla.columnas;
        break;
    case Desplazamiento::Abajo:
        destino = indice + rejilla.columnas;
        break;
    case Desplazamiento::Primera:
        return 0;
    case Desplazamiento::Ultima:
        return ultima;
    }
    // In the 3 x 4 grid, up from card 2 gives -2 and down from card 9 gives 13, so both stay put;
    // right from card 3 gives 4, the start of the next row.
    return destino < 0 || destino > ultima ? indice : destino;
}

double LeftSegundoJugador(double anchoPantalla) {
    return std::floor(anchoPantalla / 3 * 2);
}
