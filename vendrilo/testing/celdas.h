#pragma once

#include "URecorridoTolvara.h"

#include <QByteArray>
#include <QMetaType>
#include <QTest>

// Cells as values of Qt Test data rows, cells and snapshots printed in a
// failed comparison.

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
