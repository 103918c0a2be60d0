/*
 * Maps a window id to a newly made form, which the caller owns.
 */
#include "Formularios.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"

std::unique_ptr<Ventana> CrearFormulario(IdVentana id, Ventanas& ventanas) {
    switch (id) {
    case IdVentana::Form1:
        return std::make_unique<Form1>(ventanas);
    case IdVentana::Form2:
        return std::make_unique<Form2>(ventanas);
    case IdVentana::Form3:
        return std::make_unique<Form3>(ventanas);
    case IdVentana::Form4:
        return std::make_unique<Form4>(ventanas);
    case IdVentana::Form5:
        return std::make_unique<Form5>(ventanas);
    }
    // Reached for an id that no case names; the caller then gets a null pointer.
    return nullptr;
}
