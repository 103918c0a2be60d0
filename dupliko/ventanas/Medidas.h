#pragma once

// Window designs are in twips, 15 to a pixel (a 96-dpi screen), and fonts in
// points. Edges are converted to the nearest pixel one by one, so controls
// that touch in twips still touch on screen.

#include <QFont>
#include <QRect>
#include <QSizeF>

class QWidget;

inline constexpr double TwipsPorPixel = 15.0;

/// The nearest whole pixel to a twip value.
int aPixeles(double twips);

/// A rectangle given in twips, in pixels.
QRect rectTwips(double left, double top, double ancho, double alto);

/// Places a control at a rectangle given in twips.
void colocar(QWidget* control, double left, double top, double ancho, double alto);

/// The design font "MS Sans Serif" (or the nearest sans serif face) at a point size.
QFont fuenteDiseno(double puntos, bool negrita);

/// The primary screen's size in twips.
QSizeF pantallaTwips();

// Controls as the window designs describe them: an object name (the design's
// name and index, e.g. "Command1_0"), a text, a font and a place in twips.

#include "Disposicion.h"

#include <QColor>
#include <QLabel>
#include <QString>

class QPainter;
class QPushButton;
class QLineEdit;

/// Window frame of the fixed-size windows: title, window menu and close box only.
Qt::WindowFlags marcoFijo();

// A label that keeps its text inside its rectangle: it wraps at word
// boundaries (a word wider than the label breaks where it must) and shows as
// many lines as fit, at most lineasMaximas when that is set. When the text
// does not fit, its shortenable part (the whole text unless fijarTexto named
// one) is cut at its end and followed by "…", as much of it kept as lets the
// rest fit. text() stays the whole caption: screen readers read it, and the
// tooltip of a shortened label shows it. Spaces are drawn as typed, except
// those where a line breaks.
class EtiquetaAjustada : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    /// At most this many lines (0: as many as fit).
    void fijarLineasMaximas(int lineas);
    /// Sets the caption; should it not fit, the largo characters from desde shorten first.
    void fijarTexto(const QString& texto, qsizetype desde, qsizetype largo);
    /// The caption as drawn: whole, or with its shortenable part cut and ended with "…".
    QString textoMostrado() const;
    /// The lines as drawn.
    QStringList lineasMostradas() const;

protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    int lineasQueCaben() const;
    QStringList partir(const QString& texto) const;
    QString recortar(qsizetype desde, qsizetype largo) const;

    int lineasMaximas_ = 0;
    QString textoConParte_; // the caption the shortenable part was given for
    qsizetype desde_ = 0;
    qsizetype largo_ = 0;
};

/// A label that wraps at word boundaries and starts at its top.
EtiquetaAjustada* nuevaEtiqueta(QWidget* padre, const QString& nombre, const QString& texto,
                                double puntos, bool negrita, const RectTwips& sitio,
                                Qt::Alignment alineacion = Qt::AlignLeft);
QPushButton* nuevoBoton(QWidget* padre, const QString& nombre, const QString& texto, double puntos,
                        bool negrita, const RectTwips& sitio);
QLineEdit* nuevoTexto(QWidget* padre, const QString& nombre, double puntos, const RectTwips& sitio);

/// Sets the colour of a control's text.
void colorTexto(QWidget* control, const QColor& color);

/// Draws the ring of the control with the keyboard focus along the inside of rect.
void pintarMarcaFoco(QPainter& pintor, const QRect& rect);

/// Blue of the design, RGB (0, 0, 255).
inline const QColor Azul{0, 0, 255};
