#include "UGuardaTolvara.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>

namespace {

bool EsEntradaDeUsuario(QEvent::Type tipo) {
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

// Sees the window system's close requests before Qt hands them on: Qt drops
// one meant for a window that a modal box blocks, as the window is during an
// announcement.
class TGuardaJugada::TCierres final : public QWindowSystemEventHandler {
public:
    explicit TCierres(TGuardaJugada& guarda) : guarda_(guarda) {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }
    ~TCierres() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* evento) override {
        if (evento->type == QWindowSystemInterfacePrivate::Close && guarda_.EnJugada()) {
            auto* cierre = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(evento);
            if (cierre->window && cierre->window == guarda_.ventana_.windowHandle()) {
                guarda_.cierrePendiente_ = true;
                cierre->eventAccepted = false;
                return true;
            }
        }
        return QWindowSystemEventHandler::sendEvent(evento);
    }

private:
    TGuardaJugada& guarda_;
};

TGuardaJugada::TGuardaJugada(QWidget& ventana)
    : ventana_(ventana), cierres_(std::make_unique<TCierres>(*this)) {}

TGuardaJugada::~TGuardaJugada() = default;

void TGuardaJugada::Empezar() {
    if (jugadas_++ == 0) {
        pulsaciones_.RetenerPulsadas();
        ventana_.setCursor(Qt::WaitCursor);
    }
}

void TGuardaJugada::Terminar() {
    if (jugadas_ == 1) {
        QCoreApplication::processEvents();
        pulsaciones_.RetenerPulsadas();
        ventana_.unsetCursor();
    }
    if (--jugadas_ == 0 && cierrePendiente_) {
        // After the handler that played the move has returned.
        QMetaObject::invokeMethod(
            &ventana_,
            [this] {
                if (EnJugada() || !cierrePendiente_)
                    return;
                cierrePendiente_ = false;
                ventana_.close();
            },
            Qt::QueuedConnection);
    }
}

bool TGuardaJugada::Descartar(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (objeto->isWidgetType() && pulsaciones_.Descartar(*static_cast<QKeyEvent*>(evento))) {
            // An accepted override keeps a held key's repeat from its shortcut
            // too; the key press that follows is dropped here as well.
            if (evento->type() == QEvent::ShortcutOverride)
                evento->accept();
            return true;
        }
        break;
    case QEvent::Close:
        // A close that reaches the window during a move is refused there
        // (TFormTolvara::FormClose); it is kept for the end of the move.
        if (EnJugada() && objeto == &ventana_ && evento->spontaneous())
            cierrePendiente_ = true;
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // A box opens or closes: the key that did it must not act again.
        if (qobject_cast<QDialog*>(objeto))
            pulsaciones_.RetenerPulsadas();
        break;
    default:
        break;
    }
    return EnJugada() && EsEntradaDeUsuario(evento->type()) && ParaLaVentana(objeto);
}

// The window's own controls, its menu commands and its drop-down menus.
bool TGuardaJugada::ParaLaVentana(QObject* objeto) const {
    if (qobject_cast<QAction*>(objeto))
        return true;
    if (auto* control = qobject_cast<QWidget*>(objeto)) {
        QWidget* ventana = control->window();
        return ventana == &ventana_ || qobject_cast<QMenu*>(ventana);
    }
    return false;
}

TJugada::TJugada(TGuardaJugada& guarda) : guarda_(guarda) {
    guarda_.Empezar();
}

TJugada::~TJugada() {
    guarda_.Terminar();
}
