#pragma once

#include "UTeclasTolvara.h"

#include <memory>

class QEvent;
class QObject;
class QWidget;

// Keeps the user's input away from a window while it plays or shows a move.
//
// A move runs inside one handler, synchronously, and the event loop goes on
// meanwhile (the slow display waits, message boxes open), so that the window
// stays painted. While a TJugada lives, every click and key meant for the
// window or for its menus is dropped, not kept for later, and the cursor over
// the window shows that it is busy; message boxes opened by the move still
// take their own input. Input still waiting when the outermost TJugada ends
// is drained and dropped too, so nothing given during the move acts later.
//
// A close request that the window system sends meanwhile (the title bar's
// close button, also while a box of the move is open, when Qt itself would
// drop it) is kept, once however often it came, and given to the window as
// soon as the outermost TJugada has ended.
//
// One physical press acts once: the keys held down when a move starts or
// ends, or when a box opens or closes, act no more until they are pressed
// again (see TPulsaciones), so their repeats neither play the board nor
// answer a box.
class TGuardaJugada {
public:
    /// Guards `ventana` and its menus.
    explicit TGuardaJugada(QWidget& ventana);
    ~TGuardaJugada();
    TGuardaJugada(const TGuardaJugada&) = delete;
    TGuardaJugada& operator=(const TGuardaJugada&) = delete;

    /// True while a TJugada lives.
    bool EnJugada() const { return jugadas_ > 0; }
    /// Follows an event of the application; true when it is to be dropped.
    bool Descartar(QObject* objeto, QEvent* evento);

private:
    friend class TJugada;
    class TCierres;

    void Empezar();
    void Terminar();
    bool ParaLaVentana(QObject* objeto) const;

    QWidget& ventana_;
    int jugadas_ = 0;
    TPulsaciones pulsaciones_;
    bool cierrePendiente_ = false;
    std::unique_ptr<TCierres> cierres_;
};

// Marks a handler that plays or shows a move for as long as it lives; one
// opened inside another adds nothing.
class TJugada {
public:
    explicit TJugada(TGuardaJugada& guarda);
    ~TJugada();
    TJugada(const TJugada&) = delete;
    TJugada& operator=(const TJugada&) = delete;

private:
    TGuardaJugada& guarda_;
};
