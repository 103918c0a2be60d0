// Fuzzing the GIF structure check, which reads every picture file before any
// decoder does. Any input must be walked without reading past its end (the
// sanitizers watch), and what it decides must hold together: an accepted
// stream has a valid screen, at least one frame and no more than the limits
// allow, its compressed data gives no more pixels than its frames may, it is
// no longer accepted once cut just before its trailer, and the same stream
// handed over piece by piece is judged alike without a byte past the trailer
// being asked for.

#include "EstructuraGif.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Exigir(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "broken rule: %s\n", que);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::span<const unsigned char> todo(datos, tamano);
    const EstructuraGif gif = AnalizarGif(todo);
    std::size_t pedido = 0;
    const EstructuraGif aTrozos = AnalizarGif([&](std::size_t n) {
        pedido = std::max(pedido, n);
        return todo.first(std::min(n, tamano));
    });
    Exigir(aTrozos.defecto == gif.defecto && aTrozos.largo == gif.largo &&
               aTrozos.pixelesLzw == gif.pixelesLzw,
           "judged otherwise when read piece by piece");
    Exigir(gif.cuadros >= 0 && gif.cuadros <= MaxCuadrosGif + 1, "frame count out of range");
    Exigir(!DescribirDefecto(gif.defecto).empty(), "a defect without a description");
    if (!gif.Valida())
        return 0;
    Exigir(gif.ancho >= 1 && gif.ancho <= MaxLadoGif, "screen width out of the limit");
    Exigir(gif.alto >= 1 && gif.alto <= MaxLadoGif, "screen height out of the limit");
    Exigir(gif.cuadros >= 1 && gif.cuadros <= MaxCuadrosGif, "accepted with no or too many frames");
    Exigir(gif.areaTotal >= gif.cuadros && gif.areaTotal <= MaxAreaGif, "total area out of range");
    Exigir(gif.pixelesLzw <= 2 * gif.areaTotal + 4096LL * gif.cuadros,
           "accepted with more pixels in its data than its frames hold");
    Exigir(pedido <= gif.largo, "read past the trailer");
    Exigir(gif.largo >= 14 && gif.largo <= tamano && datos[gif.largo - 1] == 0x3B,
           "accepted without a trailer");
    Exigir(!AnalizarGif(todo.first(gif.largo - 1)).Valida(), "accepted once cut short");
    return 0;
}
