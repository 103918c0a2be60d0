#pragma once

// The player's language. The game is written in Spanish: Spanish, and any
// language without a catalogue of its own, shows the texts as written. For
// another language the game's catalogue of that language is loaded from the
// program's resources, together with Qt's own catalogue of it (for the texts
// Qt writes itself, such as a box's OK button) when the system has it.
//
// The locale is the system's, as the environment gives it: LC_ALL,
// LC_MESSAGES, LANG, and LANGUAGE for the order of preference. The first
// language of that order that the game speaks is taken, so that a player who
// puts Spanish before English gets Spanish. The "C" and "POSIX" locales ask
// for no language at all, whatever LANGUAGE says, as for every other program
// of the system (Qt alone would take LANGUAGE).
//
// An application object only translates through the catalogues installed in
// it: the program has one for its command line and another for its window,
// and installs the same catalogues in each.

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QTranslator>

/// The locale the environment asks messages in: the C locale when the first
/// of LC_ALL, LC_MESSAGES and LANG that is set names "C" or "POSIX" (or none
/// is set), else the system's.
QLocale LocaleDeMensajes(const QProcessEnvironment& entorno);

class TTraduccion {
public:
    explicit TTraduccion(const QLocale& idioma);

    /// Installs the loaded catalogues in the running application object.
    void Instalar();
    /// The language of the game's catalogue, "en"; empty for the texts as written.
    QString Idioma() const;

private:
    QTranslator juego_;
    QTranslator qt_;
};
