#pragma once

// The windows of the pairs game over a temporary program folder, with the
// services replaced, and small helpers that drive them as a player would.

#include "Dibujos.h"
#include "Falsos.h"
#include "Form2.h"
#include "Formularios.h"
#include "PanelDibujo.h"
#include "ServiciosReales.h"
#include "Ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Makes a folder the working folder for its own lifetime, and the one before
// it again when it ends, also when a failed check leaves the test early.
class CambioDeCarpeta {
public:
    explicit CambioDeCarpeta(const QString& carpeta) : anterior_(QDir::currentPath()) {
        QDir::setCurrent(carpeta);
    }
    ~CambioDeCarpeta() { QDir::setCurrent(anterior_); }
    CambioDeCarpeta(const CambioDeCarpeta&) = delete;
    CambioDeCarpeta& operator=(const CambioDeCarpeta&) = delete;

private:
    QString anterior_;
};

// A temporary working folder without "graficos", the working folder while it
// lives, so the board never finds pictures by accident.
struct CarpetaDeTrabajo {
    QTemporaryDir carpeta;
    CambioDeCarpeta cambio{carpeta.path()};
};

// A program folder with "pensar.gif" and a "graficos" holding 1.gif .. n.gif
// (nothing at all when n < 0), and the window layer over it. plantilla names
// the program folder (QTemporaryDir's pattern) when its path matters.
struct Escenario {
    explicit Escenario(int dibujos = 49, bool esperaReal = false,
                       const QString& plantilla = QString())
        : programa(plantilla.isEmpty() ? QTemporaryDir() : QTemporaryDir(plantilla)),
          contexto{Module1{}, avisos, esperaReal ? static_cast<Espera&>(real) : espera,
                   azar,      salida, programa.path()},
          ventanas(contexto, CrearFormulario) {
        if (dibujos < 0)
            return;
        crearDibujos(RutaGraficos(programa.path()), 1, dibujos);
        crearDibujo(programa.filePath(QStringLiteral("pensar.gif")));
    }
    Ventana* Abierta(IdVentana id) const { return ventanas.Abierta(id); }
    Form2* tablero() const { return qobject_cast<Form2*>(Abierta(IdVentana::Form2)); }

    QTemporaryDir programa;
    AvisosFalsos avisos;
    EsperaFalsa espera;
    EsperaReal real;
    AzarFijo azar;
    SalidaFalsa salida;
    Contexto contexto;
    Ventanas ventanas;
};

// The label colours of the player on turn and of the other player.
inline const QColor Rojo(255, 0, 0);
inline const QColor Negro(0, 0, 0);

template <typename Control> Control* hijo(QWidget* ventana, const QString& nombre) {
    return ventana ? ventana->findChild<Control*>(nombre) : nullptr;
}

inline bool pulsar(QWidget* ventana, const QString& boton) {
    auto* b = hijo<QAbstractButton>(ventana, boton);
    if (b == nullptr || !b->isVisible())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

inline QString texto(QWidget* ventana, const QString& nombre) {
    if (auto* label = hijo<QLabel>(ventana, nombre))
        return label->text();
    auto* caja = hijo<QLineEdit>(ventana, nombre);
    return caja ? caja->text() : QStringLiteral("<no control>");
}

inline QColor colorDe(QWidget* ventana, const QString& nombre) {
    auto* label = hijo<QLabel>(ventana, nombre);
    return label ? label->palette().color(QPalette::WindowText) : QColor();
}

inline void borrarPendientes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// From the splash window to the players window with the one- or two-player
// panel open, by mouse; nullptr when a button is not there.
inline Ventana* abrirPanelDeJugadores(Escenario& e, bool dos) {
    e.ventanas.Show(IdVentana::Form5);
    if (!pulsar(e.Abierta(IdVentana::Form5), QStringLiteral("Command1")))
        return nullptr;
    Ventana* form3 = e.Abierta(IdVentana::Form3);
    return pulsar(form3, QStringLiteral("Command1_%1").arg(dos ? 1 : 0)) ? form3 : nullptr;
}

// From the splash window to a dealt board by mouse; one name means the
// one-player panel.
inline bool llegarAlTablero(Escenario& e, const QStringList& nombres, int opcion) {
    const bool dos = nombres.size() == 2;
    Ventana* form3 = abrirPanelDeJugadores(e, dos);
    if (form3 == nullptr)
        return false;
    QTest::keyClicks(
        hijo<QLineEdit>(form3, dos ? QStringLiteral("Text1_1") : QStringLiteral("Text1_0")),
        nombres.value(0));
    if (dos)
        QTest::keyClicks(hijo<QLineEdit>(form3, QStringLiteral("Text2")), nombres.value(1));
    if (!pulsar(form3, QStringLiteral("Command2")))
        return false;
    if (!pulsar(e.Abierta(IdVentana::Form1), QStringLiteral("Command1_%1").arg(opcion)))
        return false;
    return e.tablero() != nullptr && e.tablero()->isVisible();
}

inline Marco* marco(Form2* tablero, int carta) {
    return hijo<Marco>(tablero, QStringLiteral("Frame1_%1").arg(carta));
}

inline PanelDibujo* panel(Form2* tablero, int carta) {
    return hijo<PanelDibujo>(tablero, QStringLiteral("WebBrowser1_%1").arg(carta));
}

inline void voltear(Form2* tablero, int carta) {
    QTest::mouseClick(marco(tablero, carta), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

inline bool caraArriba(Form2* tablero, int carta) {
    return panel(tablero, carta)->isVisible();
}

inline int carta(Form2* tablero, int pareja, int columna) {
    return tablero->TableroDeJuego()
        .Parejas()[static_cast<std::size_t>(pareja)][static_cast<std::size_t>(columna)];
}

inline void encontrar(Form2* tablero, int pareja) {
    voltear(tablero, carta(tablero, pareja, 0));
    voltear(tablero, carta(tablero, pareja, 1));
}

// Runs accion once the modal end-of-game window is open (from inside the
// click that opened it); accion must leave it by one of its buttons.
template <typename Accion> void alAbrirseElFinal(Escenario& e, Accion accion) {
    auto* vigia = new QTimer(&e.ventanas);
    QObject::connect(vigia, &QTimer::timeout, [&e, accion, vigia] {
        Ventana* form4 = e.Abierta(IdVentana::Form4);
        if (form4 == nullptr)
            return;
        vigia->stop();
        vigia->deleteLater();
        accion(form4);
    });
    vigia->start(5);
}
