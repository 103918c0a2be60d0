#pragma once

// Reading a picture file before anything decodes it. The file is opened
// without blocking and checked on the open handle, so a named pipe, a device
// or a folder put in its place is refused and never waited on; only a plain
// file of at most MaxBytesDibujo is read, and only as far as its GIF structure
// goes (EstructuraGif.h): bytes after the trailer are never kept. Its bytes are
// handed on only when the structure passes. What is handed on is exactly what
// was checked: the decoder reads these bytes, not the file again.

#include "EstructuraGif.h"

#include <QByteArray>
#include <QString>

inline constexpr qint64 MaxBytesDibujo = 16 * 1024 * 1024;

enum class MotivoDibujo {
    Ninguno,
    NoExiste,
    EnlaceRoto,
    SinPermiso,
    NoEsArchivo,
    DemasiadoGrande,
    NoEsGif, // see the structure's defect
};

struct LecturaDibujo {
    MotivoDibujo motivo = MotivoDibujo::NoExiste;
    EstructuraGif estructura; // meaningful once the file was read
    QByteArray datos;         // the file's bytes, only when accepted

    bool Aceptada() const { return motivo == MotivoDibujo::Ninguno; }
};

/// Reads and checks the picture at ruta.
LecturaDibujo LeerDibujo(const QString& ruta);

/// Why the picture was refused, in Spanish ("no existe", "no es un GIF", ...).
QString TextoMotivo(const LecturaDibujo& lectura);
