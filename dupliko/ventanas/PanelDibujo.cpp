#include "PanelDibujo.h"

#include "Medidas.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <cmath>

namespace {

// Whether the file at ruta may be handed to the picture readers.
bool dibujoLegible(const QString& ruta) {
    const QFileInfo info(ruta);
    if (!info.isFile() || info.size() <= 0 || info.size() > PanelDibujo::MaxBytesDibujo)
        return false;
    QImageReader lector(ruta);
    const QSize tamano = lector.size();
    return lector.canRead() && tamano.isValid() && !tamano.isEmpty() &&
           tamano.width() <= PanelDibujo::MaxLadoDibujo &&
           tamano.height() <= PanelDibujo::MaxLadoDibujo;
}

} // namespace

PanelDibujo::PanelDibujo(QWidget* padre) : QWidget(padre) {}

void PanelDibujo::olvidar() {
    delete pelicula_;
    pelicula_ = nullptr;
    escalado_ = QPixmap();
    claveEscalado_ = -1;
}

void PanelDibujo::navegar(const QString& ruta) {
    olvidar();
    ruta_ = ruta;
    if (dibujoLegible(ruta)) {
        pelicula_ = new QMovie(ruta, QByteArray(), this);
        pelicula_->setCacheMode(QMovie::CacheNone);
        connect(pelicula_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
        pelicula_->jumpToFrame(0);
        if (pelicula_->currentPixmap().isNull())
            olvidar();
        else if (isVisible())
            pelicula_->start();
    }
    update();
}

bool PanelDibujo::tieneDibujo() const {
    return pelicula_ != nullptr && !pelicula_->currentPixmap().isNull();
}

void PanelDibujo::fijarSustituto(const QString& texto) {
    sustituto_ = texto;
    update();
}

void PanelDibujo::fijarResaltado(bool resaltado) {
    resaltado_ = resaltado;
    update();
}

QPixmap PanelDibujo::cuadroEscalado(const QSize& tamanoDispositivo, qreal ratio) {
    const QPixmap cuadro = pelicula_->currentPixmap();
    const qint64 clave = (qint64(pelicula_->currentFrameNumber()) << 32) ^
                         (qint64(tamanoDispositivo.width()) << 16) ^ tamanoDispositivo.height() ^
                         cuadro.cacheKey();
    if (clave != claveEscalado_ || escalado_.isNull()) {
        escalado_ =
            cuadro.scaled(tamanoDispositivo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        escalado_.setDevicePixelRatio(ratio);
        claveEscalado_ = clave;
    }
    return escalado_;
}

void PanelDibujo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    if (tieneDibujo()) {
        const qreal ratio = devicePixelRatioF();
        const QSize tamano = pelicula_->currentPixmap().size().scaled(size(), Qt::KeepAspectRatio);
        QRect destino(QPoint(), tamano);
        destino.moveCenter(rect().center());
        // One picture pixel per device pixel: no further scaling when drawn.
        const QSize dispositivo(static_cast<int>(std::lround(tamano.width() * ratio)),
                                static_cast<int>(std::lround(tamano.height() * ratio)));
        pintor.drawPixmap(destino.topLeft(), cuadroEscalado(dispositivo, ratio));
    } else if (!sustituto_.isEmpty()) {
        pintarSustituto(pintor);
    }
    if (resaltado_)
        pintarMarcaFoco(pintor, rect());
}

void PanelDibujo::pintarSustituto(QPainter& pintor) {
    pintor.fillRect(rect(), Qt::white);
    pintor.setPen(QPen(Qt::black, 1, Qt::DashLine));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont fuente = font();
    fuente.setPixelSize(std::max(10, std::min(width(), height()) / 6));
    fuente.setBold(true);
    pintor.setFont(fuente);
    pintor.setPen(Qt::black);
    pintor.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, sustituto_);
}

void PanelDibujo::showEvent(QShowEvent*) {
    if (pelicula_ && pelicula_->frameCount() != 1)
        pelicula_->start();
}

void PanelDibujo::hideEvent(QHideEvent*) {
    if (pelicula_)
        pelicula_->stop();
}
