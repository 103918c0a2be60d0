#pragma once

#include "Wayland.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;

// The compositors of GNOME (mutter) and KDE (KWin) as Wayland desktops for
// the real-desktop tests, nested in a TEscritorio's X server as weston is in
// TEscritorioWayland, with the same view of the session: its socket, its
// screen's place on the X server, and with `xwayland` the X server it runs
// for X programs (XWayland).
//
// Each compositor has a session bus of its own (a watched dbus-daemon), so
// that the names it takes there are never the programs' concern; its runtime
// folder, HOME and configuration are the desktop's private ones. The X
// desktop's window manager gives up its key bindings first: the keys a test
// sends (alt+F4, say) reach the compositor, whose window has the focus,
// instead of closing that window.
//
// A missing compositor (or Xwayland when asked for) is an error that Listo()
// reports: scripts/install-compositors installs them.

/// What mutter and KWin share: the compositor's bus, the window manager's
/// keys, the start and the end.
class TEscritorioCompositor : public TEscritorioWayland {
public:
    ~TEscritorioCompositor() override;

protected:
    explicit TEscritorioCompositor(QSize pantalla);
    /// The environment the compositor runs in: the desktop's, on its own bus.
    QProcessEnvironment EntornoCompositor() const;
    /// Starts the compositor as the helper `nombre` and waits until its
    /// socket is there, its X window (its title matching `ventana`, a
    /// regular expression) is mapped, and `xwaylandListo` holds when XWayland is
    /// asked for; `nuevo` runs before each attempt.
    bool IniciarCompositor(const QString& nombre, const QString& programa,
                           const QStringList& argumentos, const QProcessEnvironment& entorno,
                           const QString& ventana, const std::function<void()>& nuevo,
                           const std::function<bool()>& xwaylandListo);
    /// Whether XWayland's display answers, with its authorization if any.
    bool XWaylandResponde() const;

private:
    bool SoltarTeclas();

    qint64 pid_ = 0;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> proceso_;
};

/// mutter, nested (`--nested`), with `--no-x11` unless `xwayland`. It draws
/// no decoration on Wayland programs: Qt draws its own. Through XWayland its
/// own X window manager frames the windows.
class TEscritorioMutter : public TEscritorioCompositor {
public:
    explicit TEscritorioMutter(bool xwayland, QSize pantalla = {1280, 1024});
};

/// kwin_wayland on the X server (`--x11-display`), with `--xwayland` when
/// asked, drawing its decoration (breeze where installed) on both kinds of
/// program. Its binary carries file capabilities that a container may refuse
/// to execute: a copy of it in the session folder, which has none, runs.
class TEscritorioKwin : public TEscritorioCompositor {
public:
    explicit TEscritorioKwin(bool xwayland, QSize pantalla = {1280, 1024});
};

/// The desktop of the compositor named "weston", "mutter" or "kwin"; null for
/// any other name.
std::unique_ptr<TEscritorioWayland> EscritorioDe(const QString& compositor, bool xwayland);

/// The compositor's own key for "maximise the active window" (xdotool's
/// names); empty for weston, which has none.
QString AtajoMaximizar(const QString& compositor);

/// The lines of a Wayland program's standard error that tell of a protocol
/// error: the compositor's complaint ("xdg_wm_base@17: error 4: ...") and
/// Qt's report of the broken connection.
QStringList ErroresDeProtocolo(const QByteArray& errores);

/// Moves the pointer off the compositor's screen: a nested compositor draws
/// the pointer into its screen, where its shape (a busy cursor turns) would
/// change what a test compares.
void ApartarPuntero(const TEscritorioWayland& escritorio);
