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

// Reads the stream front to back; every read past the end marks it truncated.
class Lector {
public:
    explicit Lector(std::span<const unsigned char> datos) : datos_(datos) {}

    bool Quedan(std::size_t n) const { return datos_.size() - pos_ >= n; }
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
    bool SaltarSubbloques() {
        for (;;) {
            if (!Quedan(1))
                return false;
            const std::size_t largo = Byte();
            if (largo == 0)
                return true;
            if (!Quedan(largo))
                return false;
            Saltar(largo);
        }
    }

private:
    std::span<const unsigned char> datos_;
    std::size_t pos_ = 0;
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
    return lector.SaltarSubbloques() ? DefectoGif::Ninguno : DefectoGif::Truncado;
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
