/*
 * Draws a clipped picture from a pixmap that is decoded lazily: painting asks Visible() for it,
 * while new file names or a resize just empty the cache, so that the next paint reads the file
 * again.
 */
#include "UImagenTolvara.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

TImagen::TImagen(QWidget* padre) : QLabel(padre) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

void TImagen::PonerImagenes(const QString& normal, const QString& doble) {
    normal_ = normal;
    doble_ = doble;
    visible_ = QPixmap();
    update();
}

const QPixmap& TImagen::Visible() {
    const bool denso = devicePixelRatioF() > 1.0 && !doble_.isEmpty();
    const qreal densidad = denso ? 2.0 : 1.0;
    if (visible_.isNull() || visible_.devicePixelRatio() != densidad) {
        QImageReader lector(denso ? doble_ : normal_);
        const QRect entera(QPoint(0, 0), lector.size());
        // The clip counts file pixels: a control of 300 x 200 at density 2 reads at most 600 x 400
        // of the double picture.
        lector.setClipRect(entera & QRect(QPoint(0, 0), size() * densidad));
        visible_ = QPixmap::fromImage(lector.read());
        visible_.setDevicePixelRatio(densidad);
    }
    return visible_;
}

void TImagen::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, Visible());
}

void TImagen::resizeEvent(QResizeEvent* evento) {
    visible_ = QPixmap();
    QLabel::resizeEvent(evento);
}

void TImagen::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton)
        emit DobleClic();
}
