// Kept apart from the rest of the desktop: Xlib's header defines names
// (None, Bool, Status...) that clash with Qt's.
#include "Escritorio.h"

#include <X11/Xlib.h>

TEspiaVentanas::TEspiaVentanas(const TEscritorio& escritorio)
    : conexion_(XOpenDisplay(escritorio.Pantalla().toLocal8Bit().constData())) {
    if (!conexion_)
        return;
    raiz_ = DefaultRootWindow(conexion_);
    XSelectInput(conexion_, raiz_, SubstructureNotifyMask);
    XSync(conexion_, False);
}

TEspiaVentanas::~TEspiaVentanas() {
    if (conexion_)
        XCloseDisplay(conexion_);
}

void TEspiaVentanas::Seguir(const QString& id) {
    if (!conexion_)
        return;
    XSelectInput(conexion_, id.toULong(), StructureNotifyMask);
    XSync(conexion_, False);
}

// A window manager frames a window by moving it from the root into a frame
// of its own: one reparenting away from the root per window it takes in.
void TEspiaVentanas::Leer() {
    if (!conexion_)
        return;
    XSync(conexion_, False); // every event up to now is in
    while (XPending(conexion_) > 0) {
        XEvent evento;
        XNextEvent(conexion_, &evento);
        if (evento.type == ReparentNotify && evento.xreparent.parent != raiz_) {
            ++enmarcadas_;
            orden_ += u'E';
        } else if (evento.type == UnmapNotify) {
            ++retiradas_;
            orden_ += u'R';
        }
    }
}

int TEspiaVentanas::Enmarcadas() {
    Leer();
    return enmarcadas_;
}

int TEspiaVentanas::Retiradas() {
    Leer();
    return retiradas_;
}

QString TEspiaVentanas::Orden() {
    Leer();
    return orden_;
}
