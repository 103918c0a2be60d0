#include "LecturaDibujo.h"

#include <QCoreApplication>

#include <QFile>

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
    // One byte more than allowed tells a file that grew since it was measured.
    QByteArray datos = archivo.read(MaxBytesDibujo + 1);
    if (datos.size() > MaxBytesDibujo) {
        lectura.motivo = MotivoDibujo::DemasiadoGrande;
        return lectura;
    }
    lectura.estructura = AnalizarGif(
        {reinterpret_cast<const unsigned char*>(datos.constData()), std::size_t(datos.size())});
    if (!lectura.estructura.Valida()) {
        lectura.motivo = MotivoDibujo::NoEsGif;
        return lectura;
    }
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
