#pragma once

// Fixture pictures: small image files named N.gif. Their content is PNG (Qt
// writes no GIF), which Qt's readers recognise by content.

#include "ArchivosDibujos.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

inline void crearDibujo(const QString& ruta, int numero = 0) {
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(QColor::fromHsv((numero * 37) % 360, 200, 220));
    imagen.save(ruta, "PNG");
}

/// Writes first.gif .. last.gif into the folder, creating it if needed.
inline void crearDibujos(const QString& carpeta, int primero, int ultimo) {
    QDir().mkpath(carpeta);
    for (int n = primero; n <= ultimo; ++n)
        crearDibujo(RutaDibujo(carpeta, n), n);
}
