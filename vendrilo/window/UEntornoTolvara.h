#pragma once

#include <QIcon>
#include <QString>

class QAbstractButton;
class QWidget;

// What the window asks of the world outside it: modal message boxes and the
// one-second wait of the slow display. The window is given one of these; the
// real one below is its default, tests give their own.
class TEntorno {
public:
    /// How a confirmation box was answered.
    enum class TRespuesta { Si, No, Cerrada };

    virtual ~TEntorno() = default;

    /// A plain modal box titled "Tolvara": the text, one OK button, no icon.
    virtual void Mensaje(QWidget* padre, const QString& texto) = 0;
    /// A modal Yes/No question; `Cerrada` when the box was closed from its
    /// title bar.
    virtual TRespuesta Confirmar(QWidget* padre, const QString& texto) = 0;
    /// Waits one second while the windows keep painting what they show.
    virtual void Esperar() = 0;
};

// The real boxes and the real wait.
//
// A box with a parent opens beside the parent's window, where it hides none
// of it when the screen has room (ColocarCaja); it stays modal.
//
// The confirmation has a question-mark icon, the title "Confirm" and the
// buttons "&Yes" and "&No" in that order, whatever order the platform
// prefers for such roles; Yes is the default and Escape answers No.
//
// The wait runs a local event loop for one second, so the window stays
// painted and answers the window system; it does not hold user input back.
// The window swallows its own input while a move runs (TFormTolvara).
//
// Where the style puts icons on dialog buttons, every OK button shows the
// icon of the first one. The style makes a new icon for each box, and Qt
// keeps each icon's drawn picture in its pixmap cache under that icon's
// identity, so a new icon per box would add an entry with every box of a
// session.
class TEntornoReal : public TEntorno {
public:
    void Mensaje(QWidget* padre, const QString& texto) override;
    TRespuesta Confirmar(QWidget* padre, const QString& texto) override;
    void Esperar() override;

private:
    void UnIconoAceptar(QAbstractButton* aceptar);

    QIcon aceptar_;
};
