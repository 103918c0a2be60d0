#pragma once

#include "Escritorio.h"

#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <memory>

// A Wayland desktop for the real-desktop tests: weston, Debian's reference
// compositor, nested in a TEscritorio's X server. Its x11 backend shows the
// compositor's screen in one X window of that server, so the same X input
// (xdotool) reaches the Wayland programs through weston, and a screenshot of
// the X server shows what they draw.
//
// With `xwayland` weston also runs an X server of its own for X programs
// (XWayland), as Wayland desktops do; its windows are weston's to place, and
// can be listed over that server.
//
// weston runs in the X desktop's private session and is watched as its other
// helpers are. The session's programs see what a Wayland desktop gives them:
// WAYLAND_DISPLAY, XDG_RUNTIME_DIR, XDG_SESSION_TYPE=wayland, a desktop that
// is not GNOME (XDG_CURRENT_DESKTOP=KDE) and, with XWayland, its DISPLAY; no
// QT_QPA_PLATFORM, so that each program chooses as on a real desktop.
//
// A missing weston (or Xwayland when asked for) is an error that Listo()
// reports, as the base class does for its tools.
class TEscritorioWayland : public TEscritorio {
public:
    explicit TEscritorioWayland(bool xwayland, QSize pantalla = {1280, 1024});
    ~TEscritorioWayland() override;

    bool Listo() const { return TEscritorio::Listo() && error_.isEmpty(); }
    QString Error() const { return TEscritorio::Listo() ? error_ : TEscritorio::Error(); }

    /// The environment of a program of the Wayland session.
    QProcessEnvironment EntornoSesion() const;
    /// Starts `programa` in the Wayland session; it ends with the desktop.
    QProcess* LanzarEnSesion(const QString& programa, const QStringList& argumentos = {},
                             const QString& carpeta = {});
    /// The compositor's screen, in the X server's root coordinates.
    QRect PantallaCompositor() const { return compositor_; }
    /// ":N" of XWayland; empty without it.
    QString PantallaXWayland() const { return xwayland_; }
    /// The windows XWayland shows, in its own coordinates (the compositor's screen).
    QList<TVentanaX> VentanasXWayland() const;
    std::optional<TVentanaX> EsperarVentanaXWayland(const QString& titulo, int ms = 15000) const;
    /// Where a window of XWayland asked to be placed (WM_NORMAL_HINTS).
    QPoint LugarPedidoXWayland(const QString& id) const;

private:
    bool IniciarWeston(bool xwayland, QSize pantalla);

    QString error_;
    QString socket_;
    qint64 pid_ = 0;
    QString xwayland_;
    QRect compositor_;
    std::unique_ptr<QProcess> weston_;
};
