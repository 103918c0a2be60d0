#include "ArchivosDibujos.h"

#include <QDir>
#include <QFileInfo>

QString NombreDibujo(int numero) {
    return QString::number(numero) + QStringLiteral(".gif");
}

QString RutaDibujo(const QString& carpeta, int numero) {
    return QDir(carpeta).filePath(NombreDibujo(numero));
}

QString RutaGraficos(const QString& carpeta) {
    return QDir(carpeta).filePath(CarpetaGraficos);
}

int ContarDibujos(const QString& carpeta) {
    int n = 1;
    while (QFileInfo(RutaDibujo(carpeta, n)).isFile())
        ++n;
    return n - 1;
}

QString CarpetaDibujosTablero(const QString& carpetaActual, const QString& carpetaPrograma) {
    QString enActual = RutaGraficos(carpetaActual);
    if (QFileInfo(enActual).isDir())
        return enActual;
    const QString enPrograma = RutaGraficos(carpetaPrograma);
    return ContarDibujos(carpetaPrograma) > ContarDibujos(enPrograma) ? carpetaPrograma
                                                                      : enPrograma;
}
