/*
 * Loading happens in two stages: a new path only yields the picture's declared size, and a buffer
 * and movie are built later at the size shown. Painting, showing and the query for a picture all
 * pass through that second stage, which leaves a usable movie whenever it succeeds. A failure
 * clears the declared size, so later paints fall back to the substitute text without reading the
 * file again until another path is given.
 */
#include "PanelDibujo.h"

#include "MarcaFoco.h"

#include "LecturaDibujo.h"

#include <QBuffer>
#include <QMovie>
#include <QPainter>
#include <cmath>

namespace {

QSize TamanoDeclarado(const LecturaDibujo& lectura) {
    return lectura.Aceptada() ? QSize(lectura.estructura.ancho, lectura.estructura.alto) : QSize();
}

} // namespace

PanelDibujo::PanelDibujo(QWidget* padre) : QWidget(padre) {}

void PanelDibujo::Olvidar() {
    // The movie goes before the buffer it reads from.
    delete pelicula_;
    pelicula_ = nullptr;
    delete bytes_;
    bytes_ = nullptr;
    escalado_ = QPixmap();
    claveEscalado_ = -1;
}

void PanelDibujo::Navegar(const QString& ruta) {
    Olvidar();
    ruta_ = ruta;
    original_ = TamanoDeclarado(LeerDibujo(ruta));
    if (isVisible())
        Decodificar();
    update();
}

QSize PanelDibujo::TamanoEnDispositivo() const {
    // A 400 by 200 picture in a 100 by 100 pane takes 100 by 50 logical pixels, which at a ratio
    // of 1.5 become 150 by 75 device pixels.
    const QSize logico = original_.scaled(size(), Qt::KeepAspectRatio);
    const qreal ratio = devicePixelRatioF();
    const QSize dispositivo(static_cast<int>(std::lround(logico.width() * ratio)),
                            static_cast<int>(std::lround(logico.height() * ratio)));
    return dispositivo.isEmpty() ? original_ : dispositivo;
}

bool PanelDibujo::Decodificar() {
    if (!original_.isValid())
        return false;
    const QSize objetivo = TamanoEnDispositivo();
    // A changed pane size or pixel ratio gives another target, so the movie is rebuilt and starts
    // again at its first frame.
    if (pelicula_ != nullptr && pelicula_->scaledSize() == objetivo)
        return true;
    Olvidar();
    // Read and checked again: the file may have changed since the deal.
    LecturaDibujo lectura = LeerDibujo(ruta_);
    // A refused file gives an invalid size, so this one test catches both a refusal and a picture
    // whose dimensions changed.
    if (TamanoDeclarado(lectura) != original_) {
        original_ = QSize();
        return false;
    }
    bytes_ = new QBuffer(this);
    bytes_->setData(lectura.datos);
    bytes_->open(QIODevice::ReadOnly);
    pelicula_ = new QMovie(bytes_, QByteArrayLiteral("gif"), this);
    pelicula_->setCacheMode(QMovie::CacheNone);
    // The reader decodes each frame whole and hands it on reduced to this
    // size; only the reduced frame is kept.
    pelicula_->setScaledSize(objetivo);
    // Decoding the first frame now shows whether the data is usable, even while the pane is hidden
    // and the movie is not started.
    pelicula_->jumpToFrame(0);
    if (pelicula_->currentPixmap().isNull()) {
        Olvidar();
        original_ = QSize();
        return false;
    }
    connect(pelicula_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
    // A count of 0 means the format cannot tell, so only a known single frame stays still.
    if (isVisible() && pelicula_->frameCount() != 1)
        pelicula_->start();
    return true;
}

bool PanelDibujo::TieneDibujo() {
    return Decodificar();
}

void PanelDibujo::FijarSustituto(const QString& texto) {
    sustituto_ = texto;
    update();
}

void PanelDibujo::FijarResaltado(bool resaltado) {
    resaltado_ = resaltado;
    update();
}

QPixmap PanelDibujo::CuadroEscalado(const QSize& tamanoDispositivo, qreal ratio) {
    const QPixmap cuadro = pelicula_->currentPixmap();
    // Repaints of the same frame at the same size reuse the scaled copy.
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
    if (Decodificar()) {
        QRect destino(QPoint(), original_.scaled(size(), Qt::KeepAspectRatio));
        destino.moveCenter(rect().center());
        // One picture pixel per device pixel: no further scaling when drawn.
        if (!destino.isEmpty())
            pintor.drawPixmap(destino.topLeft(),
                              CuadroEscalado(TamanoEnDispositivo(), devicePixelRatioF()));
    } else if (!sustituto_.isEmpty()) {
        PintarSustituto(pintor);
    }
    if (resaltado_)
        PintarMarcaFoco(pintor, rect());
}

void PanelDibujo::PintarSustituto(QPainter& pintor) {
    pintor.fillRect(rect(), Qt::white);
    pintor.setPen(QPen(Qt::black, 1, Qt::DashLine));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont fuente = font();
    // A sixth of the shorter side, at least 10: a 90 by 120 pane gives 15 pixels.
    fuente.setPixelSize(std::max(10, std::min(width(), height()) / 6));
    fuente.setBold(true);
    pintor.setFont(fuente);
    pintor.setPen(Qt::black);
    pintor.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, sustituto_);
}

void PanelDibujo::showEvent(QShowEvent*) {
    if (Decodificar() && pelicula_->frameCount() != 1)
        pelicula_->start();
}

// No movie exists if the pane was never decoded or its picture failed.
void PanelDibujo::hideEvent(QHideEvent*) {
    if (pelicula_)
        pelicula_->stop();
}
