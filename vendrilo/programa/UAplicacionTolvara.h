#pragma once

#include <QApplication>
#include <QString>

#include <functional>

// The application object of the sowing game: titled "Tolvara", with the
// program's version and icon. An exception that escapes an event handler is
// reported (by default in the standard error box) and the event loop goes on
// with the next event.
class TAplicacion : public QApplication {
public:
    using TInforme = std::function<void(const QString&)>;

    /// `informe` receives the text of every exception that escapes a handler.
    TAplicacion(int& argc, char** argv, TInforme informe = MostrarExcepcion);

    bool notify(QObject* receptor, QEvent* evento) override;

    /// The standard error box: critical icon, title "Tolvara", one OK button;
    /// it belongs to the active window, if there is one.
    static void MostrarExcepcion(const QString& texto);

private:
    TInforme informe_;
};
