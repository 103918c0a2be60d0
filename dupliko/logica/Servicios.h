#pragma once

// Small interfaces for what tests cannot wait for, click or predict: message
// boxes, the blocking waits, random draws and ending the program. The program
// passes the real ones; tests pass their own.

#include <QString>

class Avisos {
public:
    virtual ~Avisos() = default;
    /// Shows a message box with the text, the title and one OK button; returns when it is closed.
    virtual void Mostrar(const QString& titulo, const QString& texto) = 0;
};

class Espera {
public:
    virtual ~Espera() = default;
    /// Returns once the given seconds have passed; no user input is acted on meanwhile.
    virtual void Esperar(double segundos) = 0;
};

class Azar {
public:
    virtual ~Azar() = default;
    /// Seeds the generator from the clock.
    virtual void Sembrar() = 0;
    /// A uniform draw r with 0 <= r < 1.
    virtual double Siguiente() = 0;
};

class Salida {
public:
    virtual ~Salida() = default;
    /// Ends the program.
    virtual void Terminar() = 0;
};
