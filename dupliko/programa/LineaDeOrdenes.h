#pragma once

// The command line of the pairs game. It is read before the application
// object exists, so that --help and --version answer on standard output
// without a display, and an unknown option is refused before any window is
// tried. The options of Qt itself (-platform, -style, -display and the rest)
// pass through untouched for the application object, which takes them
// afterwards. Its texts come from the catalogue given, as tr() does not
// translate before the application object exists.

#include "Version.h"

#include <QString>
#include <QStringList>

class QTranslator;

#include <optional>

/// The version the program gives, at --version and to the application object.
inline QString VersionPrograma() {
    return QStringLiteral(DUPLIKO_VERSION);
}

struct RespuestaLinea {
    bool seguir = true; // false: the program ends with codigo, no window opens
    int codigo = 0;
    QString salida; // for standard output
    QString error;  // for standard error
};

/// Reads the arguments, the program's path first, as the program receives them; the
/// answers in the language of catalogo (Spanish when it is nullptr).
RespuestaLinea LeerLineaOrdenes(const QStringList& argumentos,
                                const QTranslator* catalogo = nullptr);

/// Reads argv, prints what the reading answers, and gives the exit code when
/// the program is to end there.
std::optional<int> AtenderLineaOrdenes(int argc, char** argv, const QTranslator* catalogo);
