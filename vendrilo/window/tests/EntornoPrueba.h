#pragma once

#include "UEntornoTolvara.h"

#include <QList>
#include <QStringList>

#include <functional>

// Stands in for the message boxes and the one-second wait: it records the
// texts shown, answers questions from a queue and counts the waits. Hooks let
// a test look at the window while a box is open or a wait runs.
class TEntornoPrueba : public TEntorno {
public:
    QStringList Mensajes;
    QStringList Preguntas;
    QList<TRespuesta> Respuestas;
    int Esperas = 0;
    std::function<void()> AlMensaje;
    std::function<void()> AlEsperar;

    void Mensaje(QWidget*, const QString& texto) override {
        Mensajes << texto;
        if (AlMensaje)
            AlMensaje();
    }
    TRespuesta Confirmar(QWidget*, const QString& texto) override {
        Preguntas << texto;
        return Respuestas.isEmpty() ? TRespuesta::No : Respuestas.takeFirst();
    }
    void Esperar() override {
        ++Esperas;
        if (AlEsperar)
            AlEsperar();
    }
};
