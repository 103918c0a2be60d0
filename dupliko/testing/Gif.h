#pragma once

// Writing GIF files for the tests and the benchmarks (Qt writes none): a small
// writer of the block structure and two LZW encoders that need no table.
// - Literal: every pixel is its own code, with a clear code often enough that
//   the code width never grows; any picture, about one code per pixel.
// - Uniforme: a picture of one colour as runs of 1, 2, 3, ... pixels, then
//   runs as long as the full table allows; a few hundred kilobytes describe
//   hundreds of millions of pixels, as a hostile file would.
// Also the crafted pictures that the structure check must refuse, the
// decompression bombs a hostile file could be, and valid pictures padded with
// bytes after their end.

#include "EstructuraGif.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace gif {

class Bits {
public:
    void Poner(unsigned codigo, int ancho) {
        acumulado_ |= std::uint64_t(codigo) << cuenta_;
        cuenta_ += ancho;
        while (cuenta_ >= 8) {
            bytes_.append(char(acumulado_ & 0xff));
            acumulado_ >>= 8;
            cuenta_ -= 8;
        }
    }
    QByteArray Terminar() {
        if (cuenta_ > 0)
            bytes_.append(char(acumulado_ & 0xff));
        acumulado_ = 0;
        cuenta_ = 0;
        return bytes_;
    }

private:
    QByteArray bytes_;
    std::uint64_t acumulado_ = 0;
    int cuenta_ = 0;
};

/// Codes for the pixels (colour indexes below 2^minimo), without table entries.
inline QByteArray Literal(const std::vector<std::uint8_t>& pixeles, int minimo) {
    const unsigned limpiar = 1u << minimo;
    const int ancho = minimo + 1;
    // After a clear code the decoder adds one entry per code but the first;
    // a new clear comes before the entries reach the next code width.
    const std::size_t porTanda = (std::size_t(1) << minimo) - 2;
    Bits bits;
    for (std::size_t i = 0; i < pixeles.size(); ++i) {
        if (i % porTanda == 0)
            bits.Poner(limpiar, ancho);
        bits.Poner(pixeles[i], ancho);
    }
    bits.Poner(limpiar + 1, ancho);
    return bits.Terminar();
}

/// Codes for pixeles pixels of colour index 0.
inline QByteArray Uniforme(std::int64_t pixeles, int minimo) {
    const unsigned limpiar = 1u << minimo;
    const unsigned primero = limpiar + 2;
    Bits bits;
    int ancho = minimo + 1;
    bits.Poner(limpiar, ancho);
    // The decoder's state: the next free entry; entry primero + k is a run of k + 2.
    unsigned libre = primero;
    std::int64_t corrida = 1; // the run the next code stands for
    bool inicio = true;
    while (pixeles > 0) {
        const std::int64_t largo = std::min(corrida, pixeles);
        const unsigned codigo = largo == 1 ? 0u : primero + unsigned(largo - 2);
        bits.Poner(codigo, ancho);
        pixeles -= largo;
        if (!inicio && libre < 4096)
            ++libre;
        inicio = false;
        if (libre == (1u << ancho) && ancho < 12)
            ++ancho;
        // The next run may be one longer than the last entry (the entry being
        // defined by that very code), unless the table is full.
        const std::int64_t masLarga = std::int64_t(libre - primero) + (libre < 4096 ? 2 : 1);
        corrida = std::min<std::int64_t>(corrida + 1, masLarga);
    }
    bits.Poner(limpiar + 1, ancho);
    return bits.Terminar();
}

/// The block structure around the frames.
class Escritor {
public:
    Escritor(int ancho, int alto, const QList<QColor>& colores) {
        bytes_.append("GIF89a");
        Entero16(ancho);
        Entero16(alto);
        int bitsTabla = 0;
        while ((2 << bitsTabla) < colores.size())
            ++bitsTabla;
        bytes_.append(char(0x80 | bitsTabla)).append(char(0)).append(char(0));
        for (int i = 0; i < (2 << bitsTabla); ++i) {
            const QColor c = colores.value(i, Qt::black);
            bytes_.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
        }
    }
    /// The animation loops forever (the application extension decoders read).
    Escritor& Repetir() {
        bytes_.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
        return *this;
    }
    /// A frame at 0, 0 shown for the given hundredths of a second.
    Escritor& Cuadro(int ancho, int alto, const QByteArray& lzw, int minimo, int retardo = 10) {
        bytes_.append("\x21\xF9\x04\x00", 4);
        Entero16(retardo);
        bytes_.append("\x00\x00", 2);
        bytes_.append(',');
        Entero16(0);
        Entero16(0);
        Entero16(ancho);
        Entero16(alto);
        bytes_.append(char(0)).append(char(minimo));
        for (qsizetype i = 0; i < lzw.size(); i += 255) {
            const QByteArray trozo = lzw.mid(i, 255);
            bytes_.append(char(trozo.size())).append(trozo);
        }
        bytes_.append(char(0));
        return *this;
    }
    QByteArray Fin() { return bytes_ + ';'; }

private:
    void Entero16(int v) { bytes_.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); }
    QByteArray bytes_;
};

/// A picture of one colour, ancho x alto.
inline QByteArray Liso(int ancho, int alto, const QColor& color) {
    return Escritor(ancho, alto, {color, Qt::black})
        .Cuadro(ancho, alto, Uniforme(std::int64_t(ancho) * alto, 2), 2)
        .Fin();
}

/// A picture of lado x lado in 16 colours with no two neighbours alike: the
/// slowest kind to decode, one code per pixel.
inline QByteArray Ruidoso(int lado) {
    QList<QColor> colores;
    for (int i = 0; i < 16; ++i)
        colores << QColor::fromHsv(i * 22, 200, 230);
    std::vector<std::uint8_t> pixeles(std::size_t(lado) * std::size_t(lado));
    std::uint32_t estado = 12345;
    for (auto& p : pixeles) {
        estado = estado * 1664525u + 1013904223u;
        p = std::uint8_t(estado >> 28);
    }
    return Escritor(lado, lado, colores).Cuadro(lado, lado, Literal(pixeles, 4), 4).Fin();
}

/// A decompression bomb: frames of 1 x 1 pixel, each of about bytes of LZW
/// data that fill the table once, never clear it, then repeat its longest
/// entry (each 12-bit code about 4,000 pixels).
inline QByteArray Bomba(qint64 bytes, int cuadros = 1, bool repite = false) {
    // Past the first few kilobytes each code of 1.5 bytes stands for 4093 pixels.
    const QByteArray lzw = Uniforme(std::max<qint64>(bytes, 8 * 1024) * 4093 * 2 / 3, 2);
    Escritor escritor(1, 1, {Qt::red, Qt::blue});
    if (repite)
        escritor.Repetir();
    for (int i = 0; i < cuadros; ++i)
        escritor.Cuadro(1, 1, lzw, 2, 0);
    return escritor.Fin();
}

/// A valid picture of lado x lado followed by bytes up to total in all.
inline QByteArray Acolchado(int lado, qint64 total) {
    QByteArray bytes = Liso(lado, lado, Qt::darkGreen);
    bytes.append(QByteArray(qsizetype(total - bytes.size()), '\x55'));
    return bytes;
}

struct Artificial {
    QString nombre;
    QByteArray bytes;
};

/// Pictures a hostile or broken file could be, each refused by its structure.
inline QList<Artificial> Artificiales() {
    const QList<QColor> dos{Qt::red, Qt::blue};
    // 30000 x 30000 and 65535 x 65535 pixels of data inside a 64 x 64 header.
    const QByteArray cuadroMayor =
        Escritor(64, 64, dos).Cuadro(30000, 30000, Uniforme(30000LL * 30000, 2), 2).Fin();
    const QByteArray cuadroMaximo =
        Escritor(64, 64, dos).Cuadro(65535, 65535, Uniforme(65535LL * 65535, 2), 2).Fin();
    // Twenty frames each of the largest size, together far over the total.
    const int lado = MaxLadoGif;
    Escritor animado(lado, lado, dos);
    const QByteArray grande = Uniforme(std::int64_t(lado) * lado, 2);
    for (int i = 0; i < 20; ++i)
        animado.Cuadro(lado, lado, grande, 2);
    // A picture of the largest size, cut in the middle of its data.
    const QByteArray entero = Liso(lado, lado, Qt::red);
    return {
        {QStringLiteral("cuadro de 30000 en una cabecera de 64"), cuadroMayor},
        {QStringLiteral("cuadro de 65535 en una cabecera de 64"), cuadroMaximo},
        {QStringLiteral("20 cuadros del mayor tamano"), animado.Fin()},
        {QStringLiteral("truncado a la mitad"), entero.left(entero.size() / 2)},
    };
}

/// The decompression bombs, each refused by its structure.
inline QList<Artificial> Bombas() {
    return {
        {QStringLiteral("bomba de 100 KB"), Bomba(100 * 1024)},
        {QStringLiteral("bomba de 1 MB"), Bomba(1024 * 1024)},
        {QStringLiteral("bomba de 15 MB"), Bomba(15 * 1024 * 1024)},
        {QStringLiteral("bomba animada de 1 MB que se repite"), Bomba(512 * 1024, 2, true)},
        {QStringLiteral("1000 cuadros de bombas de 9 KB"), Bomba(9 * 1024, 1000, true)},
    };
}

} // namespace gif
