#pragma once

// The window operations of the pairs game, in one place:
// - Show: a window that is not open is created, runs its opening step
//   (Form_Load) and becomes visible and active; an open one is only brought
//   to the front.
// - Show modal: the same, but no other window takes input while it is open,
//   and the call returns only once it has closed.
// - Close: the window goes at once from the list of open windows (the next
//   Show creates it afresh) and is destroyed, with its controls and texts, as
//   soon as no handler of it is still running. Closing a window that is not
//   open does nothing. When the last open window closes the program ends.
// A window's close box is a Close of that window and nothing else.
// A modal window belongs to the window that opened it (a window manager
// keeps it above its owner and minimises and restores the two together), and
// it refuses to stay minimised: it cannot be lost while it blocks the others.

#include "Contexto.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

enum class IdVentana { Form1, Form2, Form3, Form4, Form5 };

class Ventanas;

/// Base of the five windows: a title, the layer that owns it and, unless given as 0 x 0, a
/// fixed outer size in twips. A frame thicker than the design assumed takes its room from
/// the client area only as long as no control is cut; beyond that the window grows.
class Ventana : public QWidget {
    Q_OBJECT
public:
    Ventana(Ventanas& ventanas, IdVentana id, const QString& titulo, double anchoTwips,
            double altoTwips, Qt::WindowFlags marco);

    IdVentana Id() const { return id_; }
    /// The opening step; returns false when the window must not be shown.
    virtual bool Form_Load() = 0;

protected:
    Ventanas& CapaVentanas() const { return ventanas_; }
    Contexto& Compartido() const;
    /// Places the window in the middle of the screen by its outer size.
    void Centrar();
    /// Escape closes the window, as its close box does (the dialogs' way).
    void CerrarConEscape() { cierraConEscape_ = true; }
    void closeEvent(QCloseEvent* evento) override;
    /// Up and Down move the focus like Shift+Tab and Tab; Escape as set above.
    void keyPressEvent(QKeyEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void AjustarTamanoExterior();

    Ventanas& ventanas_;
    IdVentana id_;
    double anchoTwips_;
    double altoTwips_;
    bool cierraConEscape_ = false;
};

class Ventanas : public QObject {
    Q_OBJECT
public:
    using Fabrica = std::function<std::unique_ptr<Ventana>(IdVentana, Ventanas&)>;

    Ventanas(Contexto& contexto, Fabrica fabrica);
    ~Ventanas() override;

    /// Opens the window (opening step on creation only) or brings it to the front.
    Ventana* Show(IdVentana id);
    /// As Show, modal over its owner dueno; returns once the window has closed.
    void ShowModal(IdVentana id, Ventana* dueno);
    /// Closes the window if it is open; ends the program when it was the last one.
    void Close(IdVentana id);
    /// The open window of that kind, or nullptr.
    Ventana* Abierta(IdVentana id) const;
    Contexto& Compartido() const { return contexto_; }
    /// How many windows the layer keeps track of for its own destruction: the
    /// open ones, and closed ones not destroyed when the last window was made.
    std::size_t Registradas() const { return creadas_.size(); }

    /// Keeps a window alive while one of its handlers runs, even if it is closed meanwhile.
    class Retencion {
    public:
        Retencion(Ventanas& ventanas, Ventana* ventana);
        ~Retencion();
        Retencion(const Retencion&) = delete;
        Retencion& operator=(const Retencion&) = delete;
        /// Whether the window was closed since the handler began.
        bool Cerrada() const;

    private:
        Ventanas& ventanas_;
        Ventana* ventana_;
    };

signals:
    void Cerrada(IdVentana id);

private:
    Ventana* Abrir(IdVentana id, bool modal, Ventana* dueno);
    void Destruir(Ventana* ventana);
    void Soltar(Ventana* ventana);

    Contexto& contexto_;
    Fabrica fabrica_;
    std::map<IdVentana, Ventana*> abiertas_;
    std::map<Ventana*, int> retenidas_;
    std::vector<Ventana*> pendientes_; // closed while held
    std::vector<QPointer<Ventana>> creadas_;
};
