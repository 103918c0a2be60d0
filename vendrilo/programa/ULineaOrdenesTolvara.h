#pragma once

// The command line of the sowing game. It is read before the application
// object exists, so that --help and --version answer on standard output
// without a display, and an unknown option is refused before any window is
// tried. The options of Qt itself (-platform, -style, -display and the rest)
// pass through untouched: the application object takes them afterwards.

#include <QString>
#include <QStringList>

#include <optional>

struct TRespuestaLinea {
    bool Seguir = true; // false: the program ends with Codigo, no window opens
    int Codigo = 0;
    QString Salida; // for standard output
    QString Error;  // for standard error
};

/// Reads the arguments, the program's path first, as the program receives them.
TRespuestaLinea LeerLineaOrdenes(const QStringList& argumentos);

/// Reads argv, prints what the reading answers, and gives the exit code when
/// the program is to end there.
std::optional<int> AtenderLineaOrdenes(int argc, char** argv);
