#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the sowing game's window and its controls stand, in pixels of the
// design: the window's place on the screen, its client area below the menu
// bar, and each control's box in the client area.
namespace Geometria {

/// The top-left corner of the window's frame on the screen.
inline const QPoint Lugar(312, 60);
/// The client area, below the menu bar.
inline const QSize Cliente(431, 185);
/// The whole window as it stands on a desktop, title bar and menu bar
/// included, as the cases of where a box opens take it.
inline const QSize Marco(431, 240);

struct TControl {
    const char* Nombre;
    QRect Caja;
};

/// Every control of the client area, from the bottom of the stacking order up.
inline const TControl Controles[] = {
    {"Image1", {0, 0, 433, 217}},       {"Label1", {136, 8, 113, 27}},
    {"LPuntosMaq", {248, 8, 57, 27}},   {"Label2", {136, 144, 113, 27}},
    {"LPuntosUsu", {248, 144, 57, 27}}, {"LTurno", {32, 64, 41, 41}},
    {"Shape1", {32, 64, 41, 41}},       {"Shape2", {133, 5, 175, 33}},
    {"Shape3", {133, 141, 175, 33}},    {"SGTablero", {112, 48, 259, 87}},
};

} // namespace Geometria
