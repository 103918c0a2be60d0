// The desktop's windows read straight from the X server. Kept apart from the
// rest of the desktop for the same reason as the window watch: Xlib's header
// defines names that clash with Qt's.
#include "Escritorio.h"

#include <QDeadlineTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>

#include <poll.h>

namespace {

// XFree for what Xlib hands out.
struct Liberar {
    void operator()(void* p) const {
        if (p)
            XFree(p);
    }
};

// The window's title: _NET_WM_NAME in UTF-8 as Qt sets it, else WM_NAME.
QString Titulo(Display* conexion, Window ventana, Atom nombreNet, Atom utf8) {
    for (const auto& [atomo, tipo] :
         {std::pair{nombreNet, utf8}, std::pair{Atom(XA_WM_NAME), Atom(AnyPropertyType)}}) {
        Atom real = 0;
        int formato = 0;
        unsigned long cuantos = 0;
        unsigned long resto = 0;
        unsigned char* datos = nullptr;
        if (XGetWindowProperty(conexion, ventana, atomo, 0, 1024, False, tipo, &real, &formato,
                               &cuantos, &resto, &datos) != Success)
            continue;
        const std::unique_ptr<unsigned char, Liberar> guarda(datos);
        if (!datos || formato != 8 || cuantos == 0)
            continue;
        const auto* texto = reinterpret_cast<const char*>(datos);
        const auto largo = static_cast<qsizetype>(cuantos);
        return real == utf8 ? QString::fromUtf8(texto, largo) : QString::fromLatin1(texto, largo);
    }
    return {};
}

// Each level's windows before the levels below them, every viewable window
// with a title kept, with its client area in root coordinates.
void Recorrer(Display* conexion, Window raiz, Window ventana, Atom nombreNet, Atom utf8,
              QList<TVentanaX>& ventanas) {
    Window padre = 0;
    Window raizDevuelta = 0;
    Window* hijas = nullptr;
    unsigned int cuantas = 0;
    if (!XQueryTree(conexion, ventana, &raizDevuelta, &padre, &hijas, &cuantas))
        return;
    const std::unique_ptr<Window, Liberar> guarda(hijas);
    for (unsigned int i = 0; i < cuantas; ++i) {
        XWindowAttributes atributos;
        if (!XGetWindowAttributes(conexion, hijas[i], &atributos) ||
            atributos.map_state != IsViewable)
            continue;
        const QString titulo = Titulo(conexion, hijas[i], nombreNet, utf8);
        if (titulo.isEmpty())
            continue;
        int x = 0;
        int y = 0;
        Window hija = 0;
        if (!XTranslateCoordinates(conexion, hijas[i], raiz, 0, 0, &x, &y, &hija))
            continue;
        ventanas.append({QString::number(hijas[i]), titulo,
                         QRect(x, y, atributos.width, atributos.height),
                         ventana != raiz || atributos.override_redirect});
    }
    for (unsigned int i = 0; i < cuantas; ++i)
        Recorrer(conexion, raiz, hijas[i], nombreNet, utf8, ventanas);
}

using ConexionX = std::unique_ptr<Display, int (*)(Display*)>;

// A connection of its own to the X display `pantalla` (":N"), closed with it;
// null when the display does not open.
ConexionX AbrirX(const QString& pantalla) {
    return {XOpenDisplay(pantalla.toLocal8Bit().constData()), XCloseDisplay};
}

// Windows can vanish while the tree is walked: their errors are expected.
int IgnorarError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

std::optional<QList<TVentanaX>> VentanasX(const QString& pantalla) {
    const ConexionX conexion = AbrirX(pantalla);
    if (!conexion)
        return std::nullopt;
    const auto anterior = XSetErrorHandler(IgnorarError);
    const Window raiz = DefaultRootWindow(conexion.get());
    QList<TVentanaX> ventanas;
    Recorrer(conexion.get(), raiz, raiz, XInternAtom(conexion.get(), "_NET_WM_NAME", False),
             XInternAtom(conexion.get(), "UTF8_STRING", False), ventanas);
    XSync(conexion.get(), False);
    XSetErrorHandler(anterior);
    return ventanas;
}

bool EnmarcaVentanasX(const QString& pantalla, int ms) {
    const ConexionX conexion = AbrirX(pantalla);
    if (!conexion)
        return false;
    Display* const x = conexion.get();
    const Window raiz = DefaultRootWindow(x);
    const Window prueba = XCreateSimpleWindow(x, raiz, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(x, prueba, StructureNotifyMask);
    XMapWindow(x, prueba);
    XFlush(x);
    // The manager frames a window it manages: the window is reparented.
    bool enmarcada = false;
    for (QDeadlineTimer fin(ms); !enmarcada;) {
        while (!enmarcada && XPending(x) > 0) {
            XEvent evento;
            XNextEvent(x, &evento);
            enmarcada = evento.type == ReparentNotify && evento.xreparent.parent != raiz;
        }
        if (enmarcada || fin.hasExpired())
            break;
        pollfd espera{ConnectionNumber(x), POLLIN, 0};
        poll(&espera, 1, static_cast<int>(std::clamp<qint64>(fin.remainingTime(), 1, 100)));
    }
    XDestroyWindow(x, prueba);
    XSync(x, False);
    return enmarcada;
}

std::optional<QMargins> MargenesMarcoX(const QString& pantalla, unsigned long ventana) {
    const ConexionX conexion = AbrirX(pantalla);
    if (!conexion)
        return std::nullopt;
    const auto anterior = XSetErrorHandler(IgnorarError);
    Atom real = 0;
    int formato = 0;
    unsigned long cuantos = 0;
    unsigned long resto = 0;
    unsigned char* datos = nullptr;
    const bool leida =
        XGetWindowProperty(conexion.get(), ventana,
                           XInternAtom(conexion.get(), "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &real, &formato, &cuantos, &resto, &datos) == Success;
    XSetErrorHandler(anterior);
    const std::unique_ptr<unsigned char, Liberar> guarda(datos);
    if (!leida || !datos || formato != 32 || cuantos != 4)
        return std::nullopt;
    // left, right, top, bottom; Xlib hands 32-bit items as longs.
    const auto* bordes = reinterpret_cast<const long*>(datos);
    return QMargins(static_cast<int>(bordes[0]), static_cast<int>(bordes[2]),
                    static_cast<int>(bordes[1]), static_cast<int>(bordes[3]));
}
