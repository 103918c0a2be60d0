/*
 * Builds names and paths by joining text only; nothing here checks that a folder or file exists.
 */
#include "ArchivosDibujos.h"

#include <QDir>

QString NombreDibujo(int numero) {
    return QString::number(numero) + QStringLiteral(".gif");
}

QString RutaDibujo(const QString& carpeta, int numero) {
    return QDir(carpeta).filePath(NombreDibujo(numero));
}

QString RutaGraficos(const QString& carpeta) {
    return QDir(carpeta).filePath(CarpetaGraficos);
}
