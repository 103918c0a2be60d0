#pragma once

// The language the game speaks. Spanish is the language its texts are
// written in; every other language has a catalogue built into the program
// (":/i18n/dupliko_<language>.qm"). Qt's own catalogue of the language spoken
// (a message box's buttons, a name box's menu) is loaded as well when the
// system has it, Spanish included.
//
// The player's order of preference is the C library's: the languages listed
// in LANGUAGE, then the locale of messages (LC_ALL, else LC_MESSAGES, else
// LANG). The first of them the game speaks is taken, Spanish counting as
// spoken, so "LANGUAGE=es:en" gives Spanish. A region or a modifier does not
// keep a language from its catalogue (fr_CA, it_CH and ca_ES@valencia get fr,
// it and ca), but a catalogue of one region is only for that region: pt_BR
// for pt_BR, not for pt_PT or plain pt, which is how the menu entry and the
// manual page are chosen too. The locales "C" and "POSIX", with a codeset
// or not, stay Spanish whatever LANGUAGE lists, as the C library does for
// "C"; so does an order with no language the game speaks.
//
// Qt's tr() translates only once the application object exists, but the
// command line and a missing display are answered before: those texts are
// looked up in Catalogo() directly (TextoTraducido).

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTranslator>

class Idioma {
public:
    /// The catalogues of nombre: "es" or one of IdiomasConCatalogo().
    explicit Idioma(const QString& nombre);
    Idioma(const Idioma&) = delete;
    Idioma& operator=(const Idioma&) = delete;

    /// "es", "en", "pt_BR"...
    const QString& Nombre() const { return nombre_; }
    /// The game's catalogue; nullptr when the game speaks Spanish.
    const QTranslator* Catalogo() const { return juego_.isEmpty() ? nullptr : &juego_; }
    /// Qt's own catalogue of the language; nullptr when the system has none.
    const QTranslator* CatalogoDeQt() const { return qt_.isEmpty() ? nullptr : &qt_; }
    /// Makes tr() use the catalogues; the application object must exist. A catalogue
    /// leaves the application object when it is destroyed.
    void Instalar();

private:
    QString nombre_;
    QTranslator juego_;
    QTranslator qt_;
};

/// The languages whose catalogue is built into the program, by name ("en", "pt_BR").
QStringList IdiomasConCatalogo();

/// The first language of the player's order of preference under entorno that
/// is Spanish or one of conCatalogo; "es" when there is none.
QString IdiomaPreferido(const QProcessEnvironment& entorno, const QStringList& conCatalogo);
