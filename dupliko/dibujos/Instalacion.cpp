#include "Instalacion.h"

#include "ArchivosDibujos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1StringView SufijoProvisional(".copiando");

bool MismoContenido(const QString& a, const QString& b) {
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    constexpr qint64 Bloque = 64 * 1024;
    while (!fa.atEnd()) {
        const QByteArray trozo = fa.read(Bloque);
        if (trozo.isEmpty() || trozo != fb.read(Bloque))
            return false;
    }
    return fb.atEnd();
}

bool ArchivoVacio(const QString& ruta) {
    const QFileInfo info(ruta);
    return info.isFile() && !info.isSymLink() && info.size() == 0;
}

// Copies to a temporary name beside the destination, checks the copy, gives
// it its name, and only then removes the original. A copy that reached its
// name is kept even when the original cannot go: the picture is then in both
// places, the same bytes, and nothing is lost.
bool CopiarYBorrar(const QString& origen, const QString& destino, OperacionesArchivos& op) {
    const QString provisional = destino + SufijoProvisional;
    if (QFileInfo::exists(provisional))
        op.Borrar(provisional);
    const bool copiado = op.Copiar(origen, provisional) && MismoContenido(origen, provisional) &&
                         op.Renombrar(provisional, destino);
    if (!copiado) {
        op.Borrar(provisional);
        return false;
    }
    op.Borrar(origen);
    return true;
}

// Whether anything the game delivers, or an earlier run made, lies in the folder.
bool TieneDatosDelJuego(const QDir& carpeta) {
    if (QFileInfo(carpeta.filePath(QStringLiteral("pensar.gif"))).isFile() ||
        QFileInfo(RutaGraficos(carpeta.path())).isDir())
        return true;
    for (int n = 1; n <= DibujosEntregados; ++n)
        if (QFileInfo::exists(RutaDibujo(carpeta.path(), n)))
            return true;
    return false;
}

// Temporary copies a cut run left behind: only names this set-up makes.
void BorrarProvisionales(const QDir& graficos, OperacionesArchivos& op) {
    for (int n = 1; n <= DibujosEntregados; ++n) {
        const QString provisional = graficos.filePath(NombreDibujo(n) + SufijoProvisional);
        if (QFileInfo(provisional).isFile())
            op.Borrar(provisional);
    }
}

// Two names of one file (a "graficos" that links back to the program's folder).
bool MismoArchivo(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// One card: moved, finished when a cut run had already copied it, or left.
bool PonerCarta(const QString& origen, const QString& destino, OperacionesArchivos& op) {
    if (MismoArchivo(origen, destino))
        return false;
    if (QFileInfo(destino).isFile() && !QFileInfo(destino).isSymLink() &&
        MismoContenido(origen, destino))
        return op.Borrar(origen);
    if (ArchivoVacio(destino) && QFileInfo(origen).size() > 0 && !op.Borrar(destino))
        return false;
    return MoverArchivo(origen, destino, op);
}

} // namespace

QString CarpetaDatos(const QString& carpetaPrograma) {
    const QDir programa(carpetaPrograma);
    if (TieneDatosDelJuego(programa))
        return carpetaPrograma;
    QString instalada =
        QDir::cleanPath(programa.filePath(QStringLiteral("../share/games/dupliko")));
    if (QFileInfo(RutaGraficos(instalada)).isDir())
        return instalada;
    return carpetaPrograma;
}

bool OperacionesReales::CrearCarpeta(const QString& ruta) {
    return QDir().mkdir(ruta);
}

bool OperacionesReales::Renombrar(const QString& origen, const QString& destino) {
    // The system's own rename, never Qt's: across file systems Qt falls back
    // to a copy of its own that a full disk can leave empty or partial under
    // the new name.
    const QByteArray de = QFile::encodeName(origen);
    const QByteArray a = QFile::encodeName(destino);
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, a.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without a rename that refuses to replace: a second link,
    // which never replaces either, then the old name goes.
    if (::link(de.constData(), a.constData()) != 0)
        return false;
    ::unlink(de.constData());
    return true;
}

bool OperacionesReales::Copiar(const QString& origen, const QString& destino) {
    QFile entrada(origen);
    QFile salida(destino);
    if (!entrada.open(QIODevice::ReadOnly) ||
        !salida.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    constexpr qint64 Bloque = 64 * 1024;
    while (!entrada.atEnd()) {
        const QByteArray trozo = entrada.read(Bloque);
        if (trozo.isEmpty() || salida.write(trozo) != trozo.size())
            return false;
    }
    // On the disk before it gets the card's name, so that a power cut never
    // leaves the name on an empty file.
    return salida.flush() && ::fsync(salida.handle()) == 0;
}

bool OperacionesReales::Borrar(const QString& ruta) {
    return QFile::remove(ruta);
}

bool MoverArchivo(const QString& origen, const QString& destino, OperacionesArchivos& op) {
    if (!QFileInfo(origen).isFile() || QFileInfo::exists(destino) || QFileInfo(destino).isSymLink())
        return false;
    if (op.Renombrar(origen, destino))
        return true;
    return CopiarYBorrar(origen, destino, op);
}

ResultadoInstalacion PrepararCarpetaDibujos(const QString& carpetaPrograma,
                                            OperacionesArchivos& op) {
    ResultadoInstalacion resultado;
    const QDir programa(carpetaPrograma);
    const QString carpeta = RutaGraficos(carpetaPrograma);
    if (!QFileInfo(carpeta).isDir()) {
        if (QFileInfo(carpeta).exists() || QFileInfo(carpeta).isSymLink() ||
            !op.CrearCarpeta(carpeta))
            return resultado;
        resultado.carpetaCreada = true;
    }
    const QDir graficos(carpeta);
    BorrarProvisionales(graficos, op);
    for (int n = 1; n <= DibujosEntregados; ++n) {
        const QString nombre = NombreDibujo(n);
        const QString origen = programa.filePath(nombre);
        if (!QFileInfo(origen).isFile())
            continue;
        if (PonerCarta(origen, graficos.filePath(nombre), op) && !QFileInfo::exists(origen))
            resultado.movidos << nombre;
        else
            resultado.dejados << nombre;
    }
    return resultado;
}

ResultadoInstalacion PrepararCarpetaDibujos(const QString& carpetaPrograma) {
    OperacionesReales reales;
    return PrepararCarpetaDibujos(carpetaPrograma, reales);
}
