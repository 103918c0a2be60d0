#pragma once

#include "UFormTolvara.h"
#include "UImagenTolvara.h"
#include "URectanguloTolvara.h"
#include "URejillaTolvara.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtGlobal>

// The window's controls and menu items as a test reaches them: through their
// object names, the design's names, as any other program could find them.
struct TControles {
    TImagen* Image1;
    QLabel* Label1;
    QLabel* LPuntosMaq;
    QLabel* Label2;
    QLabel* LPuntosUsu;
    QLabel* Label3;
    QLabel* LTurno;
    TRectangulo* Shape1;
    TRectangulo* Shape2;
    TRectangulo* Shape3;
    TRejilla* SGTablero;
    QMenuBar* MainMenu1;
    QMenu* BJuego;
    QMenu* BNuevo;
    QAction* BIniUsu;
    QAction* BIniMaq;
    QMenu* BRetardo;
    QAction* BSi;
    QAction* BNo;
    QMenu* BNivel;
    QAction* B1;
    QAction* B2;
    QAction* B3;
    QAction* B4;
    QAction* N1;
    QAction* BSalir;
    QAction* BTruco;
    QAction* Ayuda1;
};

/// The child of `form` of type T named `nombre`; a window without it ends the test.
template <class T> T* Hijo(const TFormTolvara& form, const char* nombre) {
    T* hijo = form.findChild<T*>(QString::fromLatin1(nombre));
    if (!hijo)
        qFatal("The window has no %s named %s", T::staticMetaObject.className(), nombre);
    return hijo;
}

/// Every control and menu item of `form`.
inline TControles Controles(const TFormTolvara& form) {
    return {Hijo<TImagen>(form, "Image1"),     Hijo<QLabel>(form, "Label1"),
            Hijo<QLabel>(form, "LPuntosMaq"),  Hijo<QLabel>(form, "Label2"),
            Hijo<QLabel>(form, "LPuntosUsu"),  Hijo<QLabel>(form, "Label3"),
            Hijo<QLabel>(form, "LTurno"),      Hijo<TRectangulo>(form, "Shape1"),
            Hijo<TRectangulo>(form, "Shape2"), Hijo<TRectangulo>(form, "Shape3"),
            Hijo<TRejilla>(form, "SGTablero"), Hijo<QMenuBar>(form, "MainMenu1"),
            Hijo<QMenu>(form, "BJuego"),       Hijo<QMenu>(form, "BNuevo"),
            Hijo<QAction>(form, "BIniUsu"),    Hijo<QAction>(form, "BIniMaq"),
            Hijo<QMenu>(form, "BRetardo"),     Hijo<QAction>(form, "BSi"),
            Hijo<QAction>(form, "BNo"),        Hijo<QMenu>(form, "BNivel"),
            Hijo<QAction>(form, "B1"),         Hijo<QAction>(form, "B2"),
            Hijo<QAction>(form, "B3"),         Hijo<QAction>(form, "B4"),
            Hijo<QAction>(form, "N1"),         Hijo<QAction>(form, "BSalir"),
            Hijo<QAction>(form, "BTruco"),     Hijo<QAction>(form, "Ayuda1")};
}
