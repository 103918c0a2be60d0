#pragma once

// Stand-ins for the services the windows and the deal use: they record what
// was asked of them and never block.

#include "Servicios.h"

#include <QList>
#include <QPair>
#include <QString>
#include <random>

class AvisosFalsos : public Avisos {
public:
    void Mostrar(const QString& titulo, const QString& texto) override {
        mostrados.append({titulo, texto});
    }
    QList<QPair<QString, QString>> mostrados;
};

class EsperaFalsa : public Espera {
public:
    void Esperar(double segundos) override { esperas.append(segundos); }
    QList<double> esperas;
};

/// Repeatable draws: a generator with a fixed seed, reseeded by Sembrar().
class AzarFijo : public Azar {
public:
    explicit AzarFijo(unsigned semilla = 7) : semilla_(semilla), generador_(semilla) {}
    void Sembrar() override {
        ++siembras;
        generador_.seed(semilla_ + static_cast<unsigned>(siembras));
    }
    double Siguiente() override {
        return std::generate_canonical<double, 32>(generador_) * 0.999999;
    }
    int siembras = 0;

private:
    unsigned semilla_;
    std::mt19937 generador_;
};

/// Plays back a fixed list of draws.
class AzarGuionado : public Azar {
public:
    explicit AzarGuionado(QList<double> valores) : valores_(std::move(valores)) {}
    void Sembrar() override {}
    double Siguiente() override { return valores_.at(siguiente_++); }

private:
    QList<double> valores_;
    int siguiente_ = 0;
};

class SalidaFalsa : public Salida {
public:
    void Terminar() override { ++veces; }
    int veces = 0;
};
