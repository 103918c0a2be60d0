#pragma once

// The language the game speaks. Spanish is the language its texts are
// written in and the one it speaks by default; a locale whose language has a
// catalogue built into the program (dupliko_<language>.qm, English for now)
// gets that catalogue, and Qt's own catalogue for Qt's texts (a message
// box's button) when the system has it installed. The locales "C" and
// "POSIX" stay Spanish, whatever LANGUAGE lists, as any program does there.
//
// Qt's tr() translates only once the application object exists, but the
// command line and a missing display are answered before: those texts are
// looked up in Catalogo() directly (TextoTraducido).

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QTranslator>

class Idioma {
public:
    explicit Idioma(const QLocale& locale);
    Idioma(const Idioma&) = delete;
    Idioma& operator=(const Idioma&) = delete;

    /// The game's catalogue for the locale; nullptr when the game speaks Spanish.
    const QTranslator* Catalogo() const { return juego_.isEmpty() ? nullptr : &juego_; }
    /// Makes tr() use the catalogues; the application object must exist. A catalogue
    /// leaves the application object when it is destroyed.
    void Instalar();

private:
    QTranslator juego_;
    QTranslator qt_;
};

/// The locale of the program's messages under entorno: "C" when LC_ALL, else
/// LC_MESSAGES, else LANG names "C" or "POSIX" (with a codeset or not) or
/// nothing at all, as the C library has it; Qt would still follow LANGUAGE there.
/// Otherwise the system's locale.
QLocale LocaleDeMensajes(const QProcessEnvironment& entorno);
