/*
 * Decides, from key events in the order they arrive, which ones to drop. Descartar must see every
 * press and release, since it moves each key between pulsadas_ and soltadas_, and RetenerPulsadas
 * copies both into retenidas_.
 */
#include "UTeclasTolvara.h"

#include <QKeyEvent>

void TPulsaciones::RetenerPulsadas() {
    for (const int tecla : std::as_const(pulsadas_))
        retenidas_[tecla] = std::nullopt;
    // A release may be the first half of a repeat: the press with its time
    // follows.
    for (auto soltada = soltadas_.cbegin(); soltada != soltadas_.cend(); ++soltada)
        retenidas_[soltada.key()] = soltada.value();
}

bool TPulsaciones::Descartar(const QKeyEvent& evento) {
    const int tecla = evento.key();
    const quint64 hora = evento.timestamp();
    const auto retenida = retenidas_.find(tecla);
    if (evento.type() == QEvent::KeyRelease) {
        pulsadas_.remove(tecla);
        if (hora != 0)
            soltadas_[tecla] = hora;
        if (retenida == retenidas_.end())
            return false;
        *retenida = hora;
        return true;
    }
    pulsadas_.insert(tecla);
    soltadas_.remove(tecla);
    if (retenida == retenidas_.end())
        return false;
    const std::optional<quint64> soltada = *retenida;
    // With a held-back release at time 500, a press at 500 is its repeat and is dropped; one at
    // 620 frees the key and passes.
    if (evento.isAutoRepeat() || (hora != 0 && soltada == hora))
        return true;
    retenidas_.erase(retenida);
    return false;
}
