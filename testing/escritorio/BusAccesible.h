#pragma once

// A private accessibility bus for tests that read the programs as a screen
// reader does: a session D-Bus of its own (dbus-daemon) with the AT-SPI bus
// launcher on it. Programs started with Entorno() register their windows
// there; Ventanas() lists the top-level windows every registered program
// shows, through the Python AT-SPI bindings (ventanas_accesibles.py).
//
// Missing tools (dbus-daemon, at-spi-bus-launcher, python3-pyatspi) are an
// error that Listo() reports: scripts/install-deps installs them all.

#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QProcess;

/// A top-level window as the accessibility bus shows it.
struct TVentanaAccesible {
    QString Aplicacion;
    QString Papel; ///< AT-SPI role name: "frame", "dialog", "filler", ...
    QString Nombre;
    bool Activa = false; ///< the active window: it has the keyboard
};

class TBusAccesible {
public:
    /// Starts the bus and its launcher; `pantalla` is the X display (":N")
    /// the programs open on.
    explicit TBusAccesible(const QString& pantalla);
    ~TBusAccesible();
    TBusAccesible(const TBusAccesible&) = delete;
    TBusAccesible& operator=(const TBusAccesible&) = delete;

    bool Listo() const { return error_.isEmpty(); }
    QString Error() const { return error_; }
    /// Adds to `entorno` what a Qt program needs to show itself on this bus.
    QProcessEnvironment Entorno(QProcessEnvironment entorno) const;

    /// The windows shown now, as the bindings report them.
    QList<TVentanaAccesible> Ventanas() const;
    /// Waits until a window named `nombre` is listed; polls with a deadline.
    std::optional<TVentanaAccesible> EsperarVentana(const QString& nombre, int ms = 20000) const;
    /// Waits until the window named `nombre` is listed as the active one:
    /// the desktop has given it the keyboard.
    std::optional<TVentanaAccesible> EsperarActiva(const QString& nombre, int ms = 20000) const;

private:
    std::optional<TVentanaAccesible>
    Esperar(const std::function<bool(const TVentanaAccesible&)>& buscada, int ms) const;

    QString error_;
    QString direccion_;
    QString pantalla_;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> lanzador_;
};

/// Whether Qt's GTK platform theme, which the dark-scheme tests need, is installed.
bool TemaGtkInstalado();

/// Makes every program this process starts from now on show itself on `bus`
/// under GTK's dark Adwaita scheme (through Qt's GTK platform theme). The
/// display is left to the desktop that starts the program.
void AdoptarEsquemaOscuro(const TBusAccesible& bus);
