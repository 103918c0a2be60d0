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

// What this process has read so far, in bytes, from files, pipes and the
// like (Linux's count); -1 where it cannot be known.
inline qint64 bytesLeidos() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linea : io.readAll().split('\n'))
        if (linea.startsWith("rchar:"))
            return linea.mid(6).trimmed().toLongLong();
    return -1;
}
