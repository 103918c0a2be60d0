#pragma once

// Fixture pictures: small GIF files named N.gif, 8 x 8 pixels of one colour
// that differs from number to number.

#include "ArchivosDibujos.h"
#include "Gif.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QString>

inline void crearDibujo(const QString& ruta, int numero = 0) {
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly))
        archivo.write(gif::Liso(8, 8, QColor::fromHsv((numero * 37) % 360, 200, 220)));
}

/// Writes first.gif .. last.gif into the folder, creating it if needed.
inline void crearDibujos(const QString& carpeta, int primero, int ultimo) {
    QDir().mkpath(carpeta);
    for (int n = primero; n <= ultimo; ++n)
        crearDibujo(RutaDibujo(carpeta, n), n);
}
