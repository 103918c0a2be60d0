#pragma once

#include "celdas.h"

#include <QString>

// What the sowing game's window tests share, with widgets or without: the
// cells of the turn's tests, and the program's texts as QString.

/// One of the program's UTF-8 texts.
inline QString Texto(const char* texto) {
    return QString::fromUtf8(texto);
}
