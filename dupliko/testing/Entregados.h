#pragma once

// The pictures the build delivers, copied into a temporary program folder
// for the tests and the benchmarks. `dibujos` is the source folder of the
// pictures (dupliko/pictures).

#include "ArchivosDibujos.h"
#include "Instalacion.h"

#include <QDir>
#include <QFile>
#include <QString>

/// Copies the cards 1.gif to 49.gif from `dibujos`/cartas into `destino`;
/// false at the first copy that fails.
inline bool CopiarCartas(const QDir& dibujos, const QDir& destino) {
    for (int n = 1; n <= DibujosEntregados; ++n) {
        const QString nombre = NombreDibujo(n);
        if (!QFile::copy(dibujos.filePath(QStringLiteral("cartas/") + nombre),
                         destino.filePath(nombre)))
            return false;
    }
    return true;
}

/// A program folder as the build leaves it: the program `binario` as
/// "Dupliko", "pensar.gif" and the cards beside it; false at the first copy
/// that fails.
inline bool CopiarProgramaEntregado(const QString& binario, const QDir& dibujos,
                                    const QDir& destino) {
    return QFile::copy(binario, destino.filePath(QStringLiteral("Dupliko"))) &&
           QFile::copy(dibujos.filePath(QStringLiteral("pensar.gif")),
                       destino.filePath(QStringLiteral("pensar.gif"))) &&
           CopiarCartas(dibujos, destino);
}
