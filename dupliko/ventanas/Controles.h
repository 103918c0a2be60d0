#pragma once

// Controls as the window designs describe them: an object name (the design's
// name and index, e.g. "Command1_0"), a text, a font in points and a place in
// twips.

#include "Disposicion.h"
#include "EtiquetaAjustada.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

/// Places a control at a rectangle given in twips.
void Colocar(QWidget* control, const RectTwips& sitio);

/// The design font "MS Sans Serif" (or the nearest sans serif face) at a point size.
QFont FuenteDiseno(double puntos, bool negrita);

/// Window frame of the fixed-size windows: title, window menu and close box only.
Qt::WindowFlags MarcoFijo();

/// A label that wraps at word boundaries and starts at its top.
EtiquetaAjustada* NuevaEtiqueta(QWidget* padre, const QString& nombre, const QString& texto,
                                double puntos, bool negrita, const RectTwips& sitio,
                                Qt::Alignment alineacion = Qt::AlignLeft);
QPushButton* NuevoBoton(QWidget* padre, const QString& nombre, const QString& texto, double puntos,
                        bool negrita, const RectTwips& sitio);
QLineEdit* NuevoTexto(QWidget* padre, const QString& nombre, double puntos, const RectTwips& sitio);

/// Sets the colour of a control's text.
void PonerColorTexto(QWidget* control, const QColor& color);

/// The light system colours the designs assume: black text on the classic
/// grey of windows and buttons, white text boxes. Every window takes them,
/// whatever colour scheme the desktop runs, so the designs' own colours (blue
/// titles, the grey board) keep their contrast.
QPalette PaletaClara();

/// Blue of the design, RGB (0, 0, 255).
inline const QColor Azul{0, 0, 255};
