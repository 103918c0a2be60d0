#pragma once

#include "Servicios.h"

#include <random>

/// A message box with an OK button and no icon.
class AvisosReales : public Avisos {
public:
    void Mostrar(const QString& titulo, const QString& texto) override;
};

/// Waits on a steady clock while windows keep painting; user input that
/// arrives meanwhile stays queued and is handled, in order, after the wait.
class EsperaReal : public Espera {
public:
    void Esperar(double segundos) override;
};

/// Uniform draws from a generator seeded from the clock.
class AzarReal : public Azar {
public:
    void Sembrar() override;
    double Siguiente() override;

private:
    std::mt19937_64 generador_;
    std::uniform_real_distribution<double> reparto_{0.0, 1.0};
};

/// Leaves every event loop so that the program ends.
class SalidaReal : public Salida {
public:
    void Terminar() override;
};
