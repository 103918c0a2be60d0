#include "LecturaDibujo.h"

#include <QCoreApplication>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

MotivoDibujo MotivoDeError(int error, const QByteArray& ruta) {
    struct stat enlace {};
    switch (error) {
    case EACCES:
    case EPERM:
        return MotivoDibujo::SinPermiso;
    case ENOENT:
        return ::lstat(ruta.constData(), &enlace) == 0 && S_ISLNK(enlace.st_mode)
                   ? MotivoDibujo::EnlaceRoto
                   : MotivoDibujo::NoExiste;
    case ENOTDIR:
        return MotivoDibujo::NoExiste;
    default:
        return MotivoDibujo::NoEsArchivo;
    }
}

} // namespace

LecturaDibujo LeerDibujo(const QString& ruta) {
    LecturaDibujo lectura;
    const QByteArray nativa = QFile::encodeName(ruta);
    if (ruta.isEmpty()) {
        lectura.motivo = MotivoDibujo::NoExiste;
        return lectura;
    }
    const int fd = ::open(nativa.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        lectura.motivo = MotivoDeError(errno, nativa);
        return lectura;
    }
    QFile archivo;
    archivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat datosArchivo {};
    if (::fstat(fd, &datosArchivo) != 0 || !S_ISREG(datosArchivo.st_mode)) {
        lectura.motivo = MotivoDibujo::NoEsArchivo;
        return lectura;
    }
    if (datosArchivo.st_size > MaxBytesDibujo) {
        lectura.motivo = MotivoDibujo::DemasiadoGrande;
        return lectura;
    }
    // Read as the structure check asks for more, in blocks, never past the
    // trailer's block; one byte more than allowed tells a file that grew.
    QByteArray datos;
    bool grande = false;
    const LeerMasGif leer = [&](std::size_t n) {
        constexpr qint64 Bloque = 64 * 1024;
        while (qint64(datos.size()) < qint64(n) && !grande) {
            const qint64 falta = std::max<qint64>(qint64(n) - datos.size(), Bloque);
            const QByteArray trozo =
                archivo.read(std::min<qint64>(falta, MaxBytesDibujo + 1 - datos.size()));
            if (trozo.isEmpty())
                break;
            datos.append(trozo);
            grande = datos.size() > MaxBytesDibujo;
        }
        return std::span<const unsigned char>(
            reinterpret_cast<const unsigned char*>(datos.constData()), std::size_t(datos.size()));
    };
    lectura.estructura = AnalizarGif(leer);
    if (grande) {
        lectura.motivo = MotivoDibujo::DemasiadoGrande;
        return lectura;
    }
    if (!lectura.estructura.Valida()) {
        lectura.motivo = MotivoDibujo::NoEsGif;
        return lectura;
    }
    // Only the stream up to its trailer is handed on.
    datos.truncate(qsizetype(lectura.estructura.largo));
    datos.squeeze();
    lectura.motivo = MotivoDibujo::Ninguno;
    lectura.datos = std::move(datos);
    return lectura;
}

QString TextoMotivo(const LecturaDibujo& lectura) {
    switch (lectura.motivo) {
    case MotivoDibujo::Ninguno:
        return QCoreApplication::translate("LecturaDibujo", "se puede leer");
    case MotivoDibujo::NoExiste:
        return QCoreApplication::translate("LecturaDibujo", "no existe");
    case MotivoDibujo::EnlaceRoto:
        return QCoreApplication::translate("LecturaDibujo", "es un enlace roto");
    case MotivoDibujo::SinPermiso:
        return QCoreApplication::translate("LecturaDibujo", "no hay permiso para leerlo");
    case MotivoDibujo::NoEsArchivo:
        return QCoreApplication::translate("LecturaDibujo", "no es un archivo");
    case MotivoDibujo::DemasiadoGrande:
        return QCoreApplication::translate("LecturaDibujo", "pasa de %1 MB")
            .arg(MaxBytesDibujo / (1024 * 1024));
    case MotivoDibujo::NoEsGif:
        break;
    }
    // A literal of EstructuraGif, so its end is a '\0'.
    return QCoreApplication::translate("EstructuraGif",
                                       DescribirDefecto(lectura.estructura.defecto).data());
}
