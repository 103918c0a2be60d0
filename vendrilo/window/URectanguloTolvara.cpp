/*
 * Paints a coloured outline whose outer edge coincides with the widget's own edge.
 */
#include "URectanguloTolvara.h"

#include <QPainter>

TRectangulo::TRectangulo(QWidget* padre, const QColor& color, int grosor)
    : QWidget(padre), color_(color), grosor_(grosor) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRectangulo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    // A pen straddles its path, so the path moves in by half its width: with grosor 3, it runs 1.5
    // pixels inside and covers 0 to 3.
    const qreal medio = grosor_ / 2.0;
    pintor.setPen(QPen(color_, grosor_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(QRectF(rect()).adjusted(medio, medio, -medio, -medio));
}
