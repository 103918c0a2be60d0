#pragma once

class QWidget;

// Keeps a window of fixed size (its minimum size is its maximum) at that size
// whatever the desktop does with it.
//
// A window manager or compositor may maximise or fullscreen any window: from
// its own key binding, a double click on a title bar it draws, or the
// maximise button of the title bar Qt draws itself on Wayland. A fixed window
// answers by asking for its normal state back, so it returns to its size.
//
// On Wayland a window must take the size a maximised configuration gives it,
// or the compositor ends the program's connection. Qt holds a native window
// within its widget's maximum size, so there the native window is left
// unbounded: for the moment the compositor keeps it large, the contents keep
// their own size inside it. A border drag can then reach it too: the window
// takes its own size back after each step.
void FijarTamano(QWidget* ventana);

/// Leaves the native window of a fixed `ventana` unbounded on Wayland again;
/// every change of the widget's fixed size bounds it anew. FijarTamano's
/// windows call it when shown and when their layout or style changes; code
/// that fixes a window's size at other times calls it after.
void SoltarNativa(QWidget* ventana);
