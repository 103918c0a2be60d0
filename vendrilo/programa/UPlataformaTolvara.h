#pragma once

// Where the sowing game opens its window, decided before the application
// object exists.
//
// On a Wayland session with X beside it (XWayland), the game runs through X:
// there it places its window and its boxes itself, the boxes beside the
// board; a Wayland compositor would place them as it likes. On Wayland alone
// it runs natively. When the X display does not open (a DISPLAY left over
// from another session) and a Wayland one is there, the game runs on that,
// and says so on standard error. A platform the user chose (QT_QPA_PLATFORM,
// -platform) is kept.
//
// Qt ends a program with an abort when no platform opens. So the platform
// to try is followed by "offscreen", a platform that always opens: landing
// there means that the display could not be opened, and the program says so
// and ends with status 1. With no display at all it ends before trying.

#include <QAbstractNativeEventFilter>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

struct TPlataforma {
    /// The value for QT_QPA_PLATFORM; empty when it is to stay as it is.
    QString Qpa;
    /// Whether "offscreen" was put last in Qpa as the sign of a failed display.
    bool Respaldo = false;
    /// Not empty when there is no display at all: the message for standard error.
    QString SinPantalla;
};

/// The platform for `entorno` and the program's arguments (its path first).
TPlataforma ElegirPlataforma(const QProcessEnvironment& entorno, const QStringList& argumentos);

/// The message for a display that could not be opened with `plataforma` ("xcb", "wayland").
QString MensajePantallaCerrada(const QProcessEnvironment& entorno, const QString& plataforma);

/// The line for a display that could not be opened with the platform
/// `intentada` while `usada` opened another one instead.
QString MensajeOtraPantalla(const QProcessEnvironment& entorno, const QString& intentada,
                            const QString& usada);

/// Sets QT_QPA_PLATFORM as chosen and holds Qt's own messages back until
/// `Comprobar`, so that a failed display is reported in the game's words only.
class TArranquePlataforma {
public:
    explicit TArranquePlataforma(const TPlataforma& plataforma);
    ~TArranquePlataforma();
    TArranquePlataforma(const TArranquePlataforma&) = delete;
    TArranquePlataforma& operator=(const TArranquePlataforma&) = delete;

    /// Once the application object exists: true when a display opened. Qt's
    /// held messages are shown then, or dropped with the failed display.
    bool Comprobar();

private:
    TPlataforma plataforma_;
    bool comprobado_ = false;
};

/// Calls `alDestruir` when another X client destroys one of the program's
/// own top-level windows (xdotool windowclose, XDestroyWindow): Qt would go
/// on without it, with nothing left on the screen.
class TVigiaVentanas : public QAbstractNativeEventFilter {
public:
    explicit TVigiaVentanas(std::function<void()> alDestruir);
    ~TVigiaVentanas() override;

    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr* resultado) override;

private:
    std::function<void()> alDestruir_;
};
