#pragma once

// What the real-desktop tests of the game share: one desktop for the whole
// test program, the game started afresh for each case and ended after it
// (Qt Test finds these slots in the base class of a test), and the board read
// off the screen (cells, turn square, boxes).

#include "Escritorio.h"
#include "PantallaTolvara.h"

#include <QDir>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QTest>

#include <memory>
#include <optional>

class TPartidaEnEscritorio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString error = AbrirEscritorio();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void init() {
        const QString error = AbrirJuego();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void cleanup() {
        const QString error = CerrarJuego();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void cleanupTestCase() { escritorio_.reset(); }

protected:
    std::unique_ptr<TEscritorio> escritorio_;
    QProcess* programa_ = nullptr;
    TVentanaX ventana_;

    TEscritorio& E() { return *escritorio_; }

    /// The desktop, for the whole program: empty when ready, else why not.
    QString AbrirEscritorio() {
        escritorio_ = std::make_unique<TEscritorio>();
        return escritorio_->Listo() ? QString() : escritorio_->Error();
    }
    /// The game started afresh, its window active and drawn: empty when so.
    /// TOLVARA_PROGRAMA in the environment runs the cases on another build.
    QString AbrirJuego() {
        if (!escritorio_ || !E().Listo())
            return QStringLiteral("no desktop");
        programa_ =
            E().Lanzar(qEnvironmentVariable("TOLVARA_PROGRAMA", QStringLiteral(TOLVARA_PROGRAMA)),
                       {}, QDir::tempPath());
        const auto ventana = E().EsperarVentana(pantalla_tolvara::Principal);
        if (!ventana)
            return QStringLiteral("the window did not open");
        ventana_ = *ventana;
        if (!E().EsperarActiva(ventana_))
            return QStringLiteral("the window did not get the keyboard");
        if (!E().EsperarDibujada(ventana_))
            return QStringLiteral("the window was never drawn");
        return {};
    }
    /// Ends the game so that nothing of a case reaches the next (no key left
    /// down, no window left open): empty when so.
    QString CerrarJuego() {
        if (!escritorio_)
            return {};
        if (QTest::currentTestFailed())
            E().Guardar(
                E().Captura(),
                QStringLiteral("tolvara-%1").arg(QString::fromUtf8(QTest::currentTestFunction())));
        for (const char* tecla : {"Return", "space"})
            E().TeclaArriba(tecla);
        if (programa_)
            E().Terminar(programa_);
        programa_ = nullptr;
        if (!E().EsperarSinVentana(pantalla_tolvara::Principal) ||
            !E().EsperarSinVentana(pantalla_tolvara::Caja))
            return QStringLiteral("the program's windows outlived it");
        return {};
    }

    // Origin of the board's client area (below the menu bar), on the screen.
    QPoint Cliente() const { return pantalla_tolvara::OrigenTablero(ventana_.Marco); }
    QPoint CentroCelda(int col, int fila) const {
        return Cliente() + QPoint(112 + 2 + col * 43 + 20, 48 + 2 + fila * 43 + 20);
    }
    // The window's client area on the screen; its pixels are read at a
    // point of the screen through EnVista.
    QImage Vista() { return E().Captura(ventana_.Marco); }
    QPoint EnVista(QPoint raiz) const { return raiz - ventana_.Marco.topLeft(); }
    QColor Turno(const QImage& vista) const {
        return vista.pixelColor(EnVista(Cliente() + QPoint(52, 84)));
    }
    // Waits until the turn square shows `color`.
    [[nodiscard]] bool EsperarTurno(const QColor& color) {
        return E().EsperarQue([&] { return pantalla_tolvara::Parecido(Turno(Vista()), color); });
    }
    // Waits for a box to open; the board then keeps the focus behind it.
    [[nodiscard]] std::optional<TVentanaX> EsperarCaja() {
        return E().EsperarVentana(pantalla_tolvara::Caja);
    }
};
