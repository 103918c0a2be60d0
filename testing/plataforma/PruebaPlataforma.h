#pragma once

// Where a game opens: the platform it chooses for each kind of session, the
// message for a display it could not open, the real program with no display
// it can open, which must say so and end with status 1 instead of aborting,
// and the real program with one display dead and the other alive on a private
// desktop (Xvfb, and weston nested in it), which must open its window on the
// live one. Both games run these cases; each binds its own functions, its
// program and the name it writes its messages under.

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

/// What a game chose for one session.
struct TEleccionPlataforma {
    /// The value for QT_QPA_PLATFORM; empty when it stays as it is.
    QString Qpa;
    /// Whether "offscreen" was put last in Qpa as the sign of a failed display.
    bool Respaldo = false;
    /// Not empty when there is no display at all: the message for standard error.
    QString SinPantalla;
};

/// One game as the platform test sees it.
struct TJuegoPlataforma {
    /// The name the game's messages start with ("vendrilo").
    QString Nombre;
    /// The path of the built program.
    QString Programa;
    /// The game's choice for an environment and its arguments (its path first).
    std::function<TEleccionPlataforma(const QProcessEnvironment&, const QStringList&)> Elegir;
    /// The game's message for a display that could not be opened with a platform.
    std::function<QString(const QProcessEnvironment&, const QString&)> PantallaCerrada;
    /// The game's line for a platform that failed (the second argument)
    /// while another one (the third) opened.
    std::function<QString(const QProcessEnvironment&, const QString&, const QString&)> OtraPantalla;
};

class TPruebaPlataforma : public QObject {
    Q_OBJECT
public:
    explicit TPruebaPlataforma(TJuegoPlataforma juego);

private slots:
    void eleccion_data();
    void eleccion();
    void mensajePantallaCerrada_data();
    void mensajePantallaCerrada();
    void mensajeOtraPantalla_data();
    void mensajeOtraPantalla();
    void programaSinPantalla_data();
    void programaSinPantalla();
    void programaEnLaOtraPantalla_data();
    void programaEnLaOtraPantalla();

private:
    /// A message of the game: its name, a colon, `texto`.
    QString Mensaje(const char* texto) const;

    TJuegoPlataforma juego_;
};

/// Runs the platform test of `juego` as a test program's main does.
int EjecutarPruebaPlataforma(int argc, char* argv[], TJuegoPlataforma juego);
