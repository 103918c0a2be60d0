#include "Instalacion.h"

#include "ArchivosDibujos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool MismoContenido(const QString& a, const QString& b) {
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    return fa.size() == fb.size() && fa.readAll() == fb.readAll();
}

// Copies to a temporary name beside the destination, checks the copy, gives
// it its name, and only then removes the original.
bool CopiarYBorrar(const QString& origen, const QString& destino) {
    const QString provisional = destino + QStringLiteral(".copiando");
    QFile::remove(provisional);
    const bool copiado = QFile::copy(origen, provisional) && MismoContenido(origen, provisional) &&
                         RenombrarArchivo(provisional, destino);
    if (!copiado) {
        QFile::remove(provisional);
        return false;
    }
    if (!QFile::remove(origen)) {
        // The original could not go: keep it and withdraw the copy, so the
        // picture stays exactly where it was.
        QFile::remove(destino);
        return false;
    }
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

} // namespace

QString CarpetaDatos(const QString& carpetaPrograma) {
    const QDir programa(carpetaPrograma);
    if (TieneDatosDelJuego(programa))
        return carpetaPrograma;
    const QString instalada =
        QDir::cleanPath(programa.filePath(QStringLiteral("../share/games/dupliko")));
    if (QFileInfo(RutaGraficos(instalada)).isDir())
        return instalada;
    return carpetaPrograma;
}

bool RenombrarArchivo(const QString& origen, const QString& destino) {
    if (QFileInfo::exists(destino))
        return false;
    return QDir().rename(origen, destino);
}

bool MoverArchivo(const QString& origen, const QString& destino, const Renombrar& renombrar) {
    if (!QFileInfo(origen).isFile() || QFileInfo::exists(destino))
        return false;
    if (renombrar(origen, destino))
        return true;
    return CopiarYBorrar(origen, destino);
}

ResultadoInstalacion PrepararCarpetaDibujos(const QString& carpetaPrograma,
                                            const Renombrar& renombrar) {
    ResultadoInstalacion resultado;
    const QDir programa(carpetaPrograma);
    const QString carpeta = RutaGraficos(carpetaPrograma);
    if (QFileInfo(carpeta).isDir() || !programa.mkdir(CarpetaGraficos))
        return resultado;
    resultado.carpetaCreada = true;
    const QDir graficos(carpeta);
    for (int n = 1; n <= DibujosEntregados; ++n) {
        const QString nombre = NombreDibujo(n);
        const QString origen = programa.filePath(nombre);
        if (MoverArchivo(origen, graficos.filePath(nombre), renombrar))
            resultado.movidos << nombre;
        else if (QFileInfo::exists(origen))
            resultado.dejados << nombre;
    }
    return resultado;
}
