#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

// A label that keeps its text inside its rectangle: it wraps at word
// boundaries (a word wider than the label breaks where it must) and shows as
// many lines as fit, at most the count FijarLineasMaximas set, if any. When
// the text does not fit, its shortenable part (the whole text unless
// FijarTexto named one) is cut at its end and followed by "…", as much of it
// kept as lets the rest fit. text() stays the whole caption: screen readers read it, and the
// tooltip of a shortened label shows it. Spaces are drawn as typed, except
// those where a line breaks.
class EtiquetaAjustada : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    /// At most this many lines (0: as many as fit).
    void FijarLineasMaximas(int lineas);
    /// Sets the caption; should it not fit, the largo characters from desde shorten first.
    void FijarTexto(const QString& texto, qsizetype desde, qsizetype largo);
    /// The caption as drawn: whole, or with its shortenable part cut and ended with "…".
    QString TextoMostrado() const;
    /// The lines as drawn.
    QStringList LineasMostradas() const;

protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    int LineasQueCaben() const;
    QStringList Partir(const QString& texto) const;
    QString Recortar(qsizetype desde, qsizetype largo) const;

    int lineasMaximas_ = 0;
    QString textoConParte_; // the caption the shortenable part was given for
    qsizetype desde_ = 0;
    qsizetype largo_ = 0;
};
