#pragma once

// Set-up of the picture folder. Every time the players window opens, the card
// pictures 1.gif .. 49.gif still lying in the program's folder are moved into
// its folder "graficos" (created when missing), in that order, under the same
// names; "pensar.gif" and any other file stay. The set-up can be cut at any
// moment (a power cut, a killed process) and the next run finishes it, since
// it looks at each card again:
// - a card missing from the program's folder is skipped;
// - a card given as a symbolic link moves as its content (copied, then named,
//   as below), never as a link that would point nowhere from "graficos";
// - a card whose two names are one file (a move cut after the card was linked
//   into "graficos" and before its old name went) loses its old name;
// - a card already in "graficos" is never replaced: the original stays where
//   it was, and is removed only when it is byte for byte the same (a move cut
//   between its copy and the removal of the original); an empty file in
//   "graficos", which holds no picture, gives way to the card;
// - a rename that fails (another file system) becomes a copy to a temporary
//   name in "graficos" ("N.gif.copiando"), checked against the original for
//   size and bytes, then renamed to the card's name without replacing; any
//   failure (no space, no permission) removes the temporary file and leaves
//   the original, so a card's name never holds an empty or partial picture.
//   Temporary files left by a cut run are removed on the next one.
// One run at a time does the set-up: it holds a lock on "graficos", and a run
// that finds it held (two first runs at once) leaves the set-up to the other.
// When the folder cannot be created (a read-only program folder) nothing is
// written. The board finds each card in "graficos", else beside the program
// (ArchivosDibujos.h), so a set-up that could not finish still plays with
// every card there is.
//
// Where the delivered pictures live. A copy run from its build or unpacked
// folder keeps them beside the program: "pensar.gif", the numbered cards or
// the "graficos" made by an earlier run. An installed copy keeps nothing in
// <prefix>/games and ships "pensar.gif" and "graficos" already filled in
// <prefix>/share/games/dupliko, the places Debian gives to games. The
// program's folder wins whenever anything of the game lies beside it; the
// installed folder is used only when nothing does and it holds "graficos",
// so the set-up above finds no card to move and writes nothing.

#include <QString>
#include <QStringList>

inline constexpr int DibujosEntregados = 49;

/// The operations of the set-up that write; tests pass their own to inject faults.
class OperacionesArchivos {
public:
    virtual ~OperacionesArchivos() = default;
    /// Creates the folder; whether it did.
    virtual bool CrearCarpeta(const QString& ruta) = 0;
    /// Renames a file without replacing an existing one (fails across file systems).
    virtual bool Renombrar(const QString& origen, const QString& destino) = 0;
    /// Writes a new file destino (never replacing one) with the bytes of origen;
    /// a failure may leave part of it behind.
    virtual bool Copiar(const QString& origen, const QString& destino) = 0;
    /// Removes a file; whether it did.
    virtual bool Borrar(const QString& ruta) = 0;
};

/// The platform's own operations; the copy is flushed to the disk before it returns.
class OperacionesReales : public OperacionesArchivos {
public:
    bool CrearCarpeta(const QString& ruta) override;
    bool Renombrar(const QString& origen, const QString& destino) override;
    bool Copiar(const QString& origen, const QString& destino) override;
    bool Borrar(const QString& ruta) override;
};

/// Moves one file, never replacing and never losing it. Returns whether it moved.
bool MoverArchivo(const QString& origen, const QString& destino, OperacionesArchivos& operaciones);

struct ResultadoInstalacion {
    bool carpetaCreada = false; // false also when the folder was already there
    QStringList movidos;        // cards now in the folder and no longer beside the program
    QStringList dejados;        // cards that stayed beside the program
};

/// The folder holding the delivered pictures for a program in carpetaPrograma:
/// the program's folder, or <carpetaPrograma>/../share/games/dupliko for an installed copy.
QString CarpetaDatos(const QString& carpetaPrograma);

/// Runs the set-up for the program's folder.
ResultadoInstalacion PrepararCarpetaDibujos(const QString& carpetaPrograma,
                                            OperacionesArchivos& operaciones);
ResultadoInstalacion PrepararCarpetaDibujos(const QString& carpetaPrograma);
