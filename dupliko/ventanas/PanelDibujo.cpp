#include "PanelDibujo.h"

#include <QMovie>
#include <QPainter>

PanelDibujo::PanelDibujo(QWidget* padre) : QWidget(padre) {}

void PanelDibujo::navegar(const QString& ruta) {
    delete pelicula_;
    ruta_ = ruta;
    pelicula_ = new QMovie(ruta, QByteArray(), this);
    pelicula_->setCacheMode(QMovie::CacheAll);
    connect(pelicula_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
    pelicula_->jumpToFrame(0);
    if (isVisible())
        pelicula_->start();
    update();
}

bool PanelDibujo::tieneDibujo() const {
    return pelicula_ != nullptr && !pelicula_->currentPixmap().isNull();
}

void PanelDibujo::paintEvent(QPaintEvent*) {
    if (!tieneDibujo())
        return;
    const QPixmap cuadro = pelicula_->currentPixmap();
    QSize tamano = cuadro.size().scaled(size(), Qt::KeepAspectRatio);
    QRect destino(QPoint(), tamano);
    destino.moveCenter(rect().center());
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawPixmap(destino, cuadro);
}

void PanelDibujo::showEvent(QShowEvent*) {
    if (pelicula_ && pelicula_->frameCount() != 1)
        pelicula_->start();
}

void PanelDibujo::hideEvent(QHideEvent*) {
    if (pelicula_)
        pelicula_->stop();
}
