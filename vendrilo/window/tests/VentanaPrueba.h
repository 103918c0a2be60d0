#pragma once

#include "EntornoPrueba.h"
#include "UFormTolvara.h"

#include <QTest>

#include <memory>

// The window every window test starts from: the test seams in place, the
// window shown and active, so that keys reach it.
struct TVentanaPrueba {
    std::unique_ptr<TEntornoPrueba> entorno;
    std::unique_ptr<TFormTolvara> form;

    /// Opens a fresh window; false when it never became active.
    [[nodiscard]] bool AbrirVentana() {
        entorno = std::make_unique<TEntornoPrueba>();
        form = std::make_unique<TFormTolvara>(entorno.get());
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    void CerrarVentana() {
        form.reset();
        entorno.reset();
    }
};
