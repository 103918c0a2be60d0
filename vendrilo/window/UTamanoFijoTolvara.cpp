#include "UTamanoFijoTolvara.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates Agrandados = Qt::WindowMaximized | Qt::WindowFullScreen;

bool EnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool Fija(const QWidget* ventana) {
    return ventana->minimumSize() == ventana->maximumSize();
}

// Maximised or fullscreen, as the widget knows it or as its native window
// has asked or been told.
bool Agrandada(const QWidget* ventana) {
    const QWindow* nativa = ventana->windowHandle();
    return ((ventana->windowState() | (nativa ? nativa->windowStates() : Qt::WindowNoState)) &
            Agrandados) != 0;
}

class TTamanoFijo final : public QObject {
public:
    explicit TTamanoFijo(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != ventana_)
            return false;
        switch (evento->type()) {
        case QEvent::Show:
            SoltarNativa(ventana_);
            [[fallthrough]];
        case QEvent::LayoutRequest:
        case QEvent::StyleChange:
        case QEvent::FontChange:
            // The widget may fix its size again once it has handled the event.
            QTimer::singleShot(0, this, [this] { SoltarNativa(ventana_); });
            break;
        case QEvent::Resize:
            // Only Wayland lets a border drag reach a fixed window; the window
            // takes its own size back once the desktop has given it another.
            if (EnWayland() && Fija(ventana_) && !Agrandada(ventana_) &&
                ventana_->size() != ventana_->maximumSize())
                QTimer::singleShot(0, this, &TTamanoFijo::Restaurar);
            break;
        case QEvent::WindowStateChange:
            // Asked once the state has arrived: on Wayland the compositor
            // takes a request back only from the state it has configured.
            if (Fija(ventana_) && (ventana_->windowState() & Agrandados))
                QTimer::singleShot(0, this, &TTamanoFijo::Restaurar);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Restaurar() {
        if (!Fija(ventana_))
            return;
        if (ventana_->windowState() & Agrandados)
            ventana_->setWindowState(ventana_->windowState() & ~Agrandados);
        else if (!Agrandada(ventana_) && ventana_->size() != ventana_->maximumSize())
            ventana_->resize(ventana_->maximumSize());
    }

    QWidget* ventana_;
};

} // namespace

void FijarTamano(QWidget* ventana) {
    new TTamanoFijo(ventana);
}

void SoltarNativa(QWidget* ventana) {
    QWindow* nativa = ventana->windowHandle();
    if (nativa == nullptr || !Fija(ventana) || !EnWayland())
        return;
    const QSize libre(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (nativa->maximumSize() != libre)
        nativa->setMaximumSize(libre);
}
