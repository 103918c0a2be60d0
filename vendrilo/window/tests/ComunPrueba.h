#pragma once

#include "URecorridoTolvara.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QTest>

// What the sowing game's window tests share, with widgets or without: cells
// as values of data rows, cells and snapshots printed in a failed
// comparison, and the program's texts as QString.

Q_DECLARE_METATYPE(TCelda)

namespace QTest {
template <> inline char* toString(const TCelda& celda) {
    return qstrdup(QByteArray::number(celda.Col) + ", " + QByteArray::number(celda.Fila));
}
template <> inline char* toString(const TInstantanea& foto) {
    QByteArray texto;
    for (const std::uint8_t n : foto)
        texto += QByteArray::number(n) + ' ';
    return qstrdup(texto);
}
} // namespace QTest

/// One of the program's UTF-8 texts.
inline QString Texto(const char* texto) {
    return QString::fromUtf8(texto);
}
