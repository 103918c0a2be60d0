// The screen read straight from the X server. Kept apart from the rest of the
// desktop for the same reason as the window watch: Xlib's header defines names
// that clash with Qt's.
#include "Escritorio.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <memory>

// One connection for one picture: a look costs a few milliseconds where a
// picture through ImageMagick's import cost half a second on a loaded machine,
// and most waits of the suite look at the screen again and again.
QImage CapturarPantallaX(const QString& pantalla, const QRect& area) {
    const std::unique_ptr<Display, int (*)(Display*)> conexion(
        XOpenDisplay(pantalla.toLocal8Bit().constData()), XCloseDisplay);
    if (!conexion)
        return {};
    const int numero = DefaultScreen(conexion.get());
    const Window raiz = RootWindow(conexion.get(), numero);
    const QRect pantallaEntera(0, 0, DisplayWidth(conexion.get(), numero),
                               DisplayHeight(conexion.get(), numero));
    const QRect parte = area.isNull() ? pantallaEntera : area.intersected(pantallaEntera);
    if (parte.isEmpty())
        return {};
    const int ancho = parte.width();
    const int alto = parte.height();
    // XDestroyImage is a macro, so the picture is freed through a function of ours.
    const auto liberar = [](XImage* imagen) { XDestroyImage(imagen); };
    const std::unique_ptr<XImage, decltype(liberar)> imagen(
        XGetImage(conexion.get(), raiz, parte.x(), parte.y(), static_cast<unsigned>(ancho),
                  static_cast<unsigned>(alto), AllPlanes, ZPixmap),
        liberar);
    // The suite's servers are 24-bit TrueColor, 32 bits a pixel, red in the
    // high byte: the layout of QImage::Format_RGB32 in the machine's order.
    if (!imagen || imagen->bits_per_pixel != 32 || imagen->red_mask != 0xFF0000 ||
        imagen->green_mask != 0x00FF00 || imagen->blue_mask != 0x0000FF ||
        imagen->byte_order != LSBFirst)
        return {};
    QImage captura(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        std::memcpy(captura.scanLine(y),
                    imagen->data + static_cast<std::ptrdiff_t>(y) * imagen->bytes_per_line,
                    static_cast<std::size_t>(ancho) * 4);
    return captura;
}
