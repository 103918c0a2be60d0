#pragma once

// First-run set-up of the picture folder. When "graficos" does not exist in the
// program's folder it is created and the card pictures 1.gif .. 49.gif are
// moved into it, in that order, under the same names; "pensar.gif" and any
// other file stay. A picture is never lost: a file missing from the program's
// folder is skipped, a file of the same name already in "graficos" is left
// alone and the original stays where it was, a rename that fails (another file
// system) becomes copy, compare, then remove the original, and any step that
// fails leaves the original in place. When the folder cannot be created
// nothing is moved.
//
// Where the delivered pictures live. A copy run from its build or unpacked
// folder keeps them beside the program: "pensar.gif", the numbered cards or
// the "graficos" made by an earlier run. An installed copy keeps nothing in
// <prefix>/games and ships "pensar.gif" and "graficos" already filled in
// <prefix>/share/games/dupliko, the places Debian gives to games. The
// program's folder wins whenever anything of the game lies beside it; the
// installed folder is used only when nothing does and it holds "graficos",
// so the set-up above finds that folder and neither creates nor moves
// anything.

#include <QString>
#include <QStringList>
#include <functional>

inline constexpr int DibujosEntregados = 49;

/// Renames a file without replacing an existing one; returns whether it did.
using Renombrar = std::function<bool(const QString& origen, const QString& destino)>;

/// The plain rename of the platform (fails across file systems).
bool RenombrarArchivo(const QString& origen, const QString& destino);

/// Moves one file, never overwriting and never losing it. Returns whether it moved.
bool MoverArchivo(const QString& origen, const QString& destino,
                  const Renombrar& renombrar = RenombrarArchivo);

struct ResultadoInstalacion {
    bool carpetaCreada = false; // false also when the folder was already there
    QStringList movidos;        // names moved into the folder
    QStringList dejados;        // names that exist in the program's folder but stayed there
};

/// The folder holding the delivered pictures for a program in carpetaPrograma:
/// the program's folder, or <carpetaPrograma>/../share/games/dupliko for an installed copy.
QString CarpetaDatos(const QString& carpetaPrograma);

/// Runs the set-up for the program's folder.
ResultadoInstalacion PrepararCarpetaDibujos(const QString& carpetaPrograma,
                                            const Renombrar& renombrar = RenombrarArchivo);
