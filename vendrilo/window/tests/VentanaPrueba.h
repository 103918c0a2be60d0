#pragma once

#include "ComunPrueba.h"
#include "ControlesPrueba.h"
#include "EntornoPrueba.h"
#include "GeometriaPrueba.h"
#include "UFormTolvara.h"
#include "UImagenTolvara.h"
#include "URectanguloTolvara.h"
#include "URejillaTolvara.h"
#include "posiciones.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

using posiciones::TPozos;

/// Starts a game in `form` at the given position, the way a new game starts.
inline void EmpezarEn(TFormTolvara& form, const TPozos& pozos, std::uint8_t puntosMaq,
                      std::uint8_t puntosUsu, std::uint8_t turno = 1) {
    TInstantanea posicion{};
    std::transform(pozos.begin(), pozos.end(), posicion.begin(),
                   [](int semillas) { return static_cast<std::uint8_t>(semillas); });
    posicion[12] = puntosMaq;
    posicion[13] = puntosUsu;
    form.EmpezarPartida(posicion, turno);
}

/// Presses and releases the mouse's left button on the middle of the cell.
inline void ClicEnCelda(TRejilla* rejilla, TCelda celda) {
    QTest::mouseClick(rejilla, Qt::LeftButton, {},
                      rejilla->RectCelda(celda.Col, celda.Fila).center());
}

/// The control that the window's geometry names, by its object name.
inline QWidget* Control(const TFormTolvara& form, const QString& nombre) {
    return form.findChild<QWidget*>(nombre);
}

/// The rows of a data table with each control's name and box.
inline void FilasDeDisposicion() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("caja");
    for (const Geometria::TControl& control : Geometria::Controles)
        QTest::newRow(control.Nombre) << QString(control.Nombre) << control.Caja;
}

// The window every window test starts from: the test seams in place, the
// window shown and active, so that keys reach it.
struct TVentanaPrueba {
    std::unique_ptr<TEntornoPrueba> entorno;
    std::unique_ptr<TFormTolvara> form;
    /// The open window's controls, found by their object names.
    TControles controles{};

    /// Opens a fresh window; false when it never became active.
    [[nodiscard]] bool AbrirVentana() {
        entorno = std::make_unique<TEntornoPrueba>();
        form = std::make_unique<TFormTolvara>(entorno.get());
        controles = Controles(*form);
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    void CerrarVentana() {
        controles = {};
        form.reset();
        entorno.reset();
    }

    /// A game in progress at the given position, as a new game leaves it.
    void Partida(const TPozos& pozos, std::uint8_t puntosMaq, std::uint8_t puntosUsu) {
        EmpezarEn(*form, pozos, puntosMaq, puntosUsu);
    }

    void Clic(TCelda celda) { ClicEnCelda(controles.SGTablero, celda); }

    /// A key as the window system delivers it: to an open menu, else to the
    /// window's focus or shortcut, the modifiers pressed around it. Every
    /// press and release carries its own time, one millisecond after the
    /// event before, as from a real keyboard (a press with the very time of
    /// the release before it is how X reports a repeat).
    void Teclear(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        const std::pair<Qt::KeyboardModifier, Qt::Key> teclasModificadoras[] = {
            {Qt::ShiftModifier, Qt::Key_Shift},
            {Qt::ControlModifier, Qt::Key_Control},
            {Qt::AltModifier, Qt::Key_Alt},
            {Qt::MetaModifier, Qt::Key_Meta}};
        QWidget* menu = QApplication::activePopupWidget();
        const QPointer<QWindow> ventana = menu ? menu->windowHandle() : form->windowHandle();
        const auto enviar = [&](QEvent::Type tipo, Qt::Key cual, Qt::KeyboardModifiers activos,
                                const QString& texto) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                ventana, ++hora_, tipo, cual, activos, texto);
            QCoreApplication::processEvents();
        };
        Qt::KeyboardModifiers activos;
        for (const auto& [modificador, teclaModificadora] : teclasModificadoras) {
            if (modificadores & modificador) {
                enviar(QEvent::KeyPress, teclaModificadora, activos, {});
                activos |= modificador;
            }
        }
        const char ascii = QTest::keyToAscii(tecla);
        const QString texto = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
        enviar(QEvent::KeyPress, tecla, modificadores, texto);
        if (!ventana) // the press closed it
            return;
        enviar(QEvent::KeyRelease, tecla, modificadores, texto);
        for (auto i = std::size(teclasModificadoras); i-- > 0;) {
            const auto& [modificador, teclaModificadora] = teclasModificadoras[i];
            if (modificadores & modificador) {
                enviar(QEvent::KeyRelease, teclaModificadora, activos, {});
                activos &= ~modificador;
            }
        }
    }

private:
    // The time of the last synthetic key event, in milliseconds; shared by
    // every window of the program, so that it only ever grows.
    inline static ulong hora_ = 0;
};
