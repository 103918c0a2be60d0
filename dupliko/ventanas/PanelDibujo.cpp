#include "PanelDibujo.h"

#include "MarcaFoco.h"

#include "DecodificadorDibujo.h"

#include <QPainter>
#include <cmath>

PanelDibujo::PanelDibujo(QWidget* padre)
    : QWidget(padre), decodificador_(new DecodificadorDibujo(this)) {
    connect(decodificador_, &DecodificadorDibujo::Cuadro, this, [this](const QImage& cuadro) {
        cuadro_ = cuadro;
        update();
    });
    connect(decodificador_, &DecodificadorDibujo::Fallo, this, [this] {
        fallido_ = true;
        update();
    });
}

bool PanelDibujo::Decodificando() const {
    return decodificador_->Activo();
}

void PanelDibujo::Olvidar() {
    decodificador_->Cancelar();
    cuadro_ = QImage();
    pedido_ = QSize();
}

void PanelDibujo::Navegar(const QString& ruta) {
    Olvidar();
    ruta_ = ruta;
    fallido_ = false;
    if (isVisible())
        Pedir();
    update();
}

QSize PanelDibujo::CajaEnDispositivo() const {
    const qreal ratio = devicePixelRatioF();
    return {static_cast<int>(std::lround(width() * ratio)),
            static_cast<int>(std::lround(height() * ratio))};
}

void PanelDibujo::Pedir() {
    const QSize caja = CajaEnDispositivo();
    if (ruta_.isEmpty() || fallido_ || caja == pedido_)
        return;
    pedido_ = caja;
    // The frame on show stays until the one at the new size arrives.
    decodificador_->Empezar(ruta_, caja);
}

void PanelDibujo::FijarSustituto(const QString& texto) {
    sustituto_ = texto;
    update();
}

void PanelDibujo::FijarResaltado(bool resaltado) {
    resaltado_ = resaltado;
    update();
}

void PanelDibujo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    if (!cuadro_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // One picture pixel per device pixel: no further scaling when drawn,
        // unless the pane changed size and the new frame is still on its way.
        const QSize caja = CajaEnDispositivo();
        QImage cuadro = cuadro_;
        if (cuadro.width() > caja.width() || cuadro.height() > caja.height())
            cuadro = cuadro.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        cuadro.setDevicePixelRatio(ratio);
        QRect destino(QPoint(), (QSizeF(cuadro.size()) / ratio).toSize());
        destino.moveCenter(rect().center());
        pintor.drawImage(destino.topLeft(), cuadro);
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
    Pedir();
}

void PanelDibujo::hideEvent(QHideEvent*) {
    Olvidar();
}

void PanelDibujo::resizeEvent(QResizeEvent*) {
    if (isVisible())
        Pedir();
}
