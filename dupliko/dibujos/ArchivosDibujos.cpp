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

LugaresDibujos LugaresTablero(const QString& carpetaActual, const QString& carpetaPrograma) {
    QString enActual = RutaGraficos(carpetaActual);
    if (QFileInfo(enActual).isDir())
        return {enActual, carpetaPrograma};
    return {RutaGraficos(carpetaPrograma), carpetaPrograma};
}

QString BuscarDibujo(const LugaresDibujos& lugares, int numero) {
    for (const QString& carpeta : {lugares.graficos, lugares.programa}) {
        QString ruta = RutaDibujo(carpeta, numero);
        if (QFileInfo(ruta).isFile())
            return ruta;
    }
    return QString();
}

int ContarDibujos(const LugaresDibujos& lugares) {
    int n = 1;
    while (!BuscarDibujo(lugares, n).isEmpty())
        ++n;
    return n - 1;
}
