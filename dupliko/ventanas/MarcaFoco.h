#pragma once

class QPainter;
class QRect;

/// Draws the ring of the control with the keyboard focus along the inside of rect.
void PintarMarcaFoco(QPainter& pintor, const QRect& rect);
