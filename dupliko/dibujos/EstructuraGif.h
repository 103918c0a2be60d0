#pragma once

// The block structure of a GIF, checked before any decoder sees the file.
//
// A decoder spends time in proportion to the pixels each frame claims, not to
// the file's size: a few hundred kilobytes of compressed data can describe a
// frame of 30000 x 30000 pixels inside a header that says 64 x 64. So every
// block is walked, without decompressing anything: the header ("GIF87a" or
// "GIF89a"), the logical screen, the colour tables, each extension and each
// image descriptor with its data sub-blocks, up to the trailer. The stream is
// accepted only when it reaches the trailer (bytes after it are never read),
// has at least one frame, the screen and every frame are at most MaxLadoGif
// pixels a side, there are at most MaxCuadrosGif frames and their areas add up
// to at most MaxAreaGif pixels.
//
// The compressed data of a frame is bounded by the pixels it may give. Each
// LZW code gives at least one pixel, and a code is at most 12 bits, so a frame
// of w x h pixels needs at most about w x h x 12 / 8 bytes, plus one clear code
// for each of those codes: more than LargoLzwMaximo bytes is refused. A short
// stream can still describe a great many pixels (a table filled once, then its
// longest entry repeated: each 12-bit code thousands of pixels), so the codes
// are also followed through the table, counting the length of each entry
// without writing any pixel, and a frame whose codes give more than
// PixelesLzwMaximo pixels is refused. Both bound the work of any decoder to
// about the frame's own pixels.
//
// Anything else, a truncated stream included, is rejected with the first
// defect found. Plain C++, so that it can be fuzzed on its own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

/// Largest width or height of the screen and of each frame, in pixels. Qt's
/// decoder cannot decode at a smaller size: a frame is decoded whole on the
/// window's thread, then reduced; at 4096 x 4096 that took 290 to 370 ms of
/// CPU, at 2048 x 2048 a quarter of it, within the 100 ms a turn may take.
inline constexpr int MaxLadoGif = 2048;
/// Largest sum of the frames' areas (width x height), in pixels.
inline constexpr std::int64_t MaxAreaGif = std::int64_t(MaxLadoGif) * MaxLadoGif;
/// Largest number of frames.
inline constexpr int MaxCuadrosGif = 1000;

/// Most bytes of compressed data a frame of the given pixels may hold: two
/// 12-bit codes a pixel (one for the pixel, one clear code), with the first
/// clear code and the end code.
constexpr std::int64_t LargoLzwMaximo(std::int64_t pixeles) {
    return ((2 * pixeles + 2) * 12 + 7) / 8;
}
/// Most pixels the codes of a frame of the given pixels may give: twice its
/// area, and one longest table entry (4096 pixels) for an encoder that ends late.
constexpr std::int64_t PixelesLzwMaximo(std::int64_t pixeles) {
    return 2 * pixeles + 4096;
}

enum class DefectoGif {
    Ninguno,
    NoEsGif,           // no GIF signature
    Truncado,          // the data ends inside a block or before the trailer
    BloqueDesconocido, // a byte that starts no block
    PantallaNoValida,  // a screen of zero or more than MaxLadoGif pixels a side
    CuadroNoValido,    // a frame of zero or more than MaxLadoGif pixels a side
    CodigoNoValido,    // an LZW minimum code size outside 2..8
    DatosExcesivos,    // more compressed data, or more pixels in it, than the frame can hold
    DemasiadosCuadros, // more than MaxCuadrosGif frames
    AreaExcesiva,      // frames adding up to more than MaxAreaGif pixels
    SinCuadros,        // a trailer before any frame
};

struct EstructuraGif {
    DefectoGif defecto = DefectoGif::NoEsGif;
    int ancho = 0; // the logical screen, as the header states it
    int alto = 0;
    int cuadros = 0;             // frames walked until the end or the defect
    std::int64_t areaTotal = 0;  // their areas added up
    std::int64_t pixelesLzw = 0; // pixels the frames' codes give, added up
    std::size_t largo = 0;       // bytes up to the trailer, included; what follows is never read

    bool Valida() const { return defecto == DefectoGif::Ninguno; }
};

/// Walks the blocks of the GIF in datos.
EstructuraGif AnalizarGif(std::span<const unsigned char> datos);

/// Reads more of the stream: asked for at least n bytes in all, returns every
/// byte read so far (fewer than n once the stream has ended). The span stays
/// valid until the next call.
using LeerMasGif = std::function<std::span<const unsigned char>(std::size_t n)>;

/// Walks the blocks of the GIF as leer hands them over, reading nothing past the trailer.
EstructuraGif AnalizarGif(const LeerMasGif& leer);

/// A short Spanish description of the defect ("truncado", ...).
std::string_view DescribirDefecto(DefectoGif defecto);
