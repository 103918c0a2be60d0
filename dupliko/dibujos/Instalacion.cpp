#include "Instalacion.h"

#include "ArchivosDibujos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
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

struct Identidad {
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    bool enlaceSimbolico = false;
    bool existe = false;
};

// The file a name stands for, following a symbolic link when seguir is set.
Identidad IdentidadDe(const QString& ruta, bool seguir) {
    struct stat datos {};
    const QByteArray nativa = QFile::encodeName(ruta);
    const int r = seguir ? ::stat(nativa.constData(), &datos) : ::lstat(nativa.constData(), &datos);
    if (r != 0)
        return {};
    return {datos.st_dev, datos.st_ino, S_ISLNK(datos.st_mode), true};
}

bool Mismo(const Identidad& a, const Identidad& b) {
    return a.existe && b.existe && a.dispositivo == b.dispositivo && a.nodo == b.nodo;
}

// One card: moved, finished when a cut run had already copied or linked it, or left.
bool PonerCarta(const QString& origen, const QString& destino, OperacionesArchivos& op) {
    if (Mismo(IdentidadDe(origen, true), IdentidadDe(destino, true))) {
        // Two names of one file. When "graficos" links back to the program's
        // folder they are one name, and nothing may go; otherwise the card was
        // linked into "graficos" by a move cut before its old name went.
        const bool unaCarpeta = Mismo(IdentidadDe(QFileInfo(origen).path(), true),
                                      IdentidadDe(QFileInfo(destino).path(), true));
        const Identidad nombreOrigen = IdentidadDe(origen, false);
        const Identidad nombreDestino = IdentidadDe(destino, false);
        if (unaCarpeta || nombreOrigen.enlaceSimbolico || nombreDestino.enlaceSimbolico ||
            !Mismo(nombreOrigen, nombreDestino))
            return false;
        return op.Borrar(origen);
    }
    if (QFileInfo(destino).isFile() && !QFileInfo(destino).isSymLink() &&
        MismoContenido(origen, destino))
        return op.Borrar(origen);
    if (ArchivoVacio(destino) && QFileInfo(origen).size() > 0 && !op.Borrar(destino))
        return false;
    return MoverArchivo(origen, destino, op);
}

// Holds the set-up to one run at a time: a lock on the folder "graficos", let
// go when the run ends, also when it is killed. A second run that finds the
// lock taken leaves the set-up to the first.
class Cerrojo {
public:
    explicit Cerrojo(const QString& carpeta)
        : fd_(::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        tomado_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~Cerrojo() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Cerrojo(const Cerrojo&) = delete;
    Cerrojo& operator=(const Cerrojo&) = delete;
    bool Tomado() const { return tomado_; }

private:
    int fd_;
    bool tomado_ = false;
};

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
    // A symbolic link renamed elsewhere may point nowhere: its content moves.
    if (!QFileInfo(origen).isSymLink() && op.Renombrar(origen, destino))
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
    const Cerrojo cerrojo(carpeta);
    if (!cerrojo.Tomado())
        return resultado;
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
