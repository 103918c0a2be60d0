#pragma once

// The player's language. The game is written in Spanish; every other
// language it speaks has a catalogue built into the program (:/i18n,
// vendrilo_<language>.qm). Qt's own catalogue of the language spoken (for the
// texts Qt writes itself: a box's buttons, a text field's menu) is loaded too
// when the system has it, Spanish included.
//
// The language is the first of the player's order of preference that the
// game speaks, as the C library orders it: the list in LANGUAGE, then the
// locale of messages (LC_ALL, else LC_MESSAGES, else LANG). A language is
// matched with or without its region and modifier (fr_CA, ca_ES@valencia and
// en_GB pick fr, ca and en), except where the catalogue names a region:
// pt_BR is taken only for pt_BR, not for pt or pt_PT, as the menu entry and
// the manual page are looked up. The "C" and "POSIX" locales ask for no
// language at all, whatever LANGUAGE says, as the C library has it for "C";
// with a codeset ("C.UTF-8") they still name no language, and the game
// takes them alike. Spanish is spoken when no language of the list is.
//
// An application object only translates through the catalogues installed in
// it: the program has one for its command line and another for its window,
// and installs the same catalogues in each.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTranslator>

/// The language the game speaks under `entorno`: one of `conCatalogo` (names
/// such as "en" or "pt_BR"), or "es".
QString IdiomaDelJugador(const QProcessEnvironment& entorno, const QStringList& conCatalogo);

/// The languages whose catalogue is built into the program.
QStringList IdiomasConCatalogo();

class TTraduccion {
public:
    /// The catalogues of `idioma`, "es" or a language of IdiomasConCatalogo().
    explicit TTraduccion(const QString& idioma);

    /// Installs the loaded catalogues in the running application object.
    void Instalar();
    /// The language spoken: "es", the texts as written, or that of the game's catalogue.
    QString Idioma() const { return idioma_; }
    /// Whether the game's catalogue and Qt's own were found.
    bool ConCatalogo() const { return !juego_.isEmpty(); }
    bool ConTextosDeQt() const { return !qt_.isEmpty(); }

private:
    QString idioma_;
    QTranslator juego_;
    QTranslator qt_;
};
