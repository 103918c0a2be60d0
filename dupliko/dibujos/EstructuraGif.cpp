#include "EstructuraGif.h"

// The descriptions are marked for the translators (lupdate); the unit needs
// no Qt, and the reader of a description translates it (LecturaDibujo).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(contexto, texto) texto
#endif

namespace {

constexpr unsigned char Extension = 0x21;
constexpr unsigned char Imagen = 0x2C;
constexpr unsigned char Final = 0x3B;
constexpr unsigned char TablaDeColores = 0x80;

// Reads the stream front to back, asking for more of it when the bytes at hand
// run out; every read past the end marks it truncated.
class Lector {
public:
    explicit Lector(std::span<const unsigned char> datos, const LeerMasGif* leer = nullptr)
        : datos_(datos), leer_(leer) {}

    bool Quedan(std::size_t n) {
        if (datos_.size() - pos_ >= n)
            return true;
        if (leer_ == nullptr)
            return false;
        datos_ = (*leer_)(pos_ + n);
        return datos_.size() >= pos_ && datos_.size() - pos_ >= n;
    }
    unsigned char Byte() { return datos_[pos_++]; }
    int Entero16() {
        const int bajo = Byte();
        return bajo | (Byte() << 8);
    }
    void Saltar(std::size_t n) { pos_ += n; }
    std::size_t Posicion() const { return pos_; }

    // A colour table of 2^(n+1) entries follows when the flag is set.
    bool SaltarTabla(unsigned char empaquetado) {
        if ((empaquetado & TablaDeColores) == 0)
            return true;
        const std::size_t bytes = std::size_t(3) << ((empaquetado & 0x07) + 1);
        if (!Quedan(bytes))
            return false;
        Saltar(bytes);
        return true;
    }

    // Data sub-blocks: a length byte, that many bytes, until a length of 0.
    // Each block's bytes go to alLeer, which may stop the walk by returning false.
    template <typename AlLeer> DefectoGif RecorrerSubbloques(AlLeer alLeer) {
        for (;;) {
            if (!Quedan(1))
                return DefectoGif::Truncado;
            const std::size_t largo = Byte();
            if (largo == 0)
                return DefectoGif::Ninguno;
            if (!Quedan(largo))
                return DefectoGif::Truncado;
            if (!alLeer(datos_.subspan(pos_, largo)))
                return DefectoGif::DatosExcesivos;
            Saltar(largo);
        }
    }

    bool SaltarSubbloques() {
        return RecorrerSubbloques([](std::span<const unsigned char>) { return true; }) ==
               DefectoGif::Ninguno;
    }

private:
    std::span<const unsigned char> datos_;
    const LeerMasGif* leer_;
    std::size_t pos_ = 0;
};

// Follows the LZW codes of one frame as a decoder would, keeping of each table
// entry only its length, and adds up the pixels the codes give. Codes are read
// least significant bit first; the width grows by one bit when the next free
// entry reaches 2^width, up to 12 bits, and a full table takes no more entries.
class ContadorLzw {
public:
    explicit ContadorLzw(int minimo) : minimo_(minimo), limpiar_(1u << minimo) { Limpiar(); }

    void Bytes(std::span<const unsigned char> bytes) {
        for (const unsigned char b : bytes) {
            acumulado_ |= std::uint32_t(b) << bits_;
            bits_ += 8;
            while (!fin_ && bits_ >= ancho_) {
                const std::uint32_t codigo = acumulado_ & ((1u << ancho_) - 1);
                acumulado_ >>= ancho_;
                bits_ -= ancho_;
                Codigo(codigo);
            }
        }
    }
    std::int64_t Pixeles() const { return pixeles_; }

private:
    static constexpr std::uint32_t Entradas = 4096;

    void Limpiar() {
        ancho_ = minimo_ + 1;
        siguiente_ = limpiar_ + 2;
        anterior_ = -1;
    }
    std::uint32_t Largo(std::uint32_t codigo) const {
        return codigo < limpiar_ ? 1 : largos_[codigo];
    }
    void Codigo(std::uint32_t codigo) {
        if (codigo == limpiar_) {
            Limpiar();
            return;
        }
        if (codigo == limpiar_ + 1) {
            fin_ = true;
            return;
        }
        // A code not yet in the table stands for the previous entry and one
        // pixel more (the entry this very code defines).
        const bool conocido = codigo < siguiente_ && (codigo < limpiar_ || codigo > limpiar_ + 1);
        const std::uint32_t previo = anterior_ < 0 ? 0 : Largo(std::uint32_t(anterior_));
        const std::uint32_t largo = conocido ? Largo(codigo) : previo + 1;
        pixeles_ += largo;
        if (anterior_ >= 0 && siguiente_ < Entradas) {
            largos_[siguiente_] = previo + 1;
            ++siguiente_;
            if (siguiente_ == (1u << ancho_) && ancho_ < 12)
                ++ancho_;
        }
        anterior_ = conocido ? std::int32_t(codigo) : std::int32_t(siguiente_ - 1);
    }

    int minimo_;
    std::uint32_t limpiar_;
    int ancho_ = 0;
    std::uint32_t siguiente_ = 0;
    std::int32_t anterior_ = -1;
    bool fin_ = false;
    std::uint32_t acumulado_ = 0;
    int bits_ = 0;
    std::int64_t pixeles_ = 0;
    std::uint32_t largos_[Entradas] = {};
};

bool LadoValido(int lado) {
    return lado > 0 && lado <= MaxLadoGif;
}

// One image descriptor, after its separator, with its colour table and data.
DefectoGif LeerCuadro(Lector& lector, EstructuraGif& gif) {
    if (!lector.Quedan(9))
        return DefectoGif::Truncado;
    lector.Saltar(4); // left and top
    const int ancho = lector.Entero16();
    const int alto = lector.Entero16();
    const unsigned char empaquetado = lector.Byte();
    if (!LadoValido(ancho) || !LadoValido(alto))
        return DefectoGif::CuadroNoValido;
    ++gif.cuadros;
    gif.areaTotal += std::int64_t(ancho) * alto;
    if (gif.cuadros > MaxCuadrosGif)
        return DefectoGif::DemasiadosCuadros;
    if (gif.areaTotal > MaxAreaGif)
        return DefectoGif::AreaExcesiva;
    if (!lector.SaltarTabla(empaquetado) || !lector.Quedan(1))
        return DefectoGif::Truncado;
    const int codigo = lector.Byte();
    if (codigo < 2 || codigo > 8)
        return DefectoGif::CodigoNoValido;
    const std::int64_t area = std::int64_t(ancho) * alto;
    ContadorLzw contador(codigo);
    std::int64_t bytes = 0;
    const DefectoGif defecto =
        lector.RecorrerSubbloques([&](std::span<const unsigned char> bloque) {
            bytes += std::int64_t(bloque.size());
            contador.Bytes(bloque);
            return bytes <= LargoLzwMaximo(area) && contador.Pixeles() <= PixelesLzwMaximo(area);
        });
    gif.pixelesLzw += contador.Pixeles();
    return defecto;
}

DefectoGif Recorrer(Lector& lector, EstructuraGif& gif) {
    if (!lector.Quedan(13))
        return DefectoGif::NoEsGif;
    const unsigned char firma[6] = {lector.Byte(), lector.Byte(), lector.Byte(),
                                    lector.Byte(), lector.Byte(), lector.Byte()};
    const std::string_view texto(reinterpret_cast<const char*>(firma), 6);
    if (texto != "GIF87a" && texto != "GIF89a")
        return DefectoGif::NoEsGif;
    gif.ancho = lector.Entero16();
    gif.alto = lector.Entero16();
    const unsigned char empaquetado = lector.Byte();
    lector.Saltar(2); // background colour and aspect ratio
    if (!LadoValido(gif.ancho) || !LadoValido(gif.alto))
        return DefectoGif::PantallaNoValida;
    if (!lector.SaltarTabla(empaquetado))
        return DefectoGif::Truncado;
    for (;;) {
        if (!lector.Quedan(1))
            return DefectoGif::Truncado;
        switch (lector.Byte()) {
        case Final:
            gif.largo = lector.Posicion();
            return gif.cuadros > 0 ? DefectoGif::Ninguno : DefectoGif::SinCuadros;
        case Extension:
            // The label, then sub-blocks.
            if (!lector.Quedan(1))
                return DefectoGif::Truncado;
            lector.Saltar(1);
            if (!lector.SaltarSubbloques())
                return DefectoGif::Truncado;
            break;
        case Imagen:
            if (const DefectoGif d = LeerCuadro(lector, gif); d != DefectoGif::Ninguno)
                return d;
            break;
        default:
            return DefectoGif::BloqueDesconocido;
        }
    }
}

} // namespace

EstructuraGif AnalizarGif(std::span<const unsigned char> datos) {
    EstructuraGif gif;
    Lector lector(datos);
    gif.defecto = Recorrer(lector, gif);
    return gif;
}

EstructuraGif AnalizarGif(const LeerMasGif& leer) {
    EstructuraGif gif;
    Lector lector(leer(0), &leer);
    gif.defecto = Recorrer(lector, gif);
    return gif;
}

std::string_view DescribirDefecto(DefectoGif defecto) {
    switch (defecto) {
    case DefectoGif::Ninguno:
        return QT_TRANSLATE_NOOP("EstructuraGif", "correcto");
    case DefectoGif::NoEsGif:
        return QT_TRANSLATE_NOOP("EstructuraGif", "no es un GIF");
    case DefectoGif::Truncado:
        return QT_TRANSLATE_NOOP("EstructuraGif", "GIF truncado");
    case DefectoGif::BloqueDesconocido:
        return QT_TRANSLATE_NOOP("EstructuraGif", "GIF con un bloque desconocido");
    case DefectoGif::PantallaNoValida:
        return QT_TRANSLATE_NOOP("EstructuraGif", "GIF de tamaño nulo o mayor que el permitido");
    case DefectoGif::CuadroNoValido:
        return QT_TRANSLATE_NOOP("EstructuraGif",
                                 "GIF con un cuadro nulo o mayor que el permitido");
    case DefectoGif::CodigoNoValido:
    case DefectoGif::DatosExcesivos:
        return QT_TRANSLATE_NOOP("EstructuraGif", "GIF con datos comprimidos no válidos");
    case DefectoGif::DemasiadosCuadros:
        return QT_TRANSLATE_NOOP("EstructuraGif", "GIF con demasiados cuadros");
    case DefectoGif::AreaExcesiva:
        return QT_TRANSLATE_NOOP("EstructuraGif", "GIF animado con demasiados píxeles en total");
    case DefectoGif::SinCuadros:
        return QT_TRANSLATE_NOOP("EstructuraGif", "GIF sin ningún cuadro");
    }
    return QT_TRANSLATE_NOOP("EstructuraGif", "no es un GIF");
}
