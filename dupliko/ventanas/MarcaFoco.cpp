#include "MarcaFoco.h"

#include <QPainter>

void PintarMarcaFoco(QPainter& pintor, const QRect& rect) {
    // Dark blue inside, yellow outside: visible on the grey board and on any picture.
    constexpr int Grosor = 3;
    pintor.save();
    pintor.setBrush(Qt::NoBrush);
    pintor.setPen(QPen(QColor(255, 220, 0), Grosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor.drawRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
    pintor.setPen(QPen(QColor(0, 0, 160), Grosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor.drawRect(QRectF(rect).adjusted(4.5, 4.5, -4.5, -4.5));
    pintor.restore();
}
