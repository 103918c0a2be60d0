#pragma once

#include <QPixmap>
#include <QWidget>

class QMovie;

// A picture pane: shows a GIF file, given its path, whole and centred, scaled
// to fit without distortion; animated pictures play while the pane is visible.
// The picture is read when the pane is given its path, so showing a hidden
// pane only makes it visible.
//
// Only a plain file of at most MaxBytesDibujo whose picture is at most
// MaxLadoDibujo pixels a side is read; anything else (an empty or damaged file,
// a folder, a named pipe, a picture too large) leaves the pane without a
// picture, and it then shows its substitute text, if it has one, on a white
// ground. Frames are decoded one at a time, never kept all at once. The
// picture is scaled for the screen's device pixels, so it stays sharp at any
// device pixel ratio.
class PanelDibujo : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 MaxBytesDibujo = 16 * 1024 * 1024;
    static constexpr int MaxLadoDibujo = 4096;

    explicit PanelDibujo(QWidget* padre = nullptr);

    /// Loads the picture at ruta; an unreadable file leaves the pane without a picture.
    void navegar(const QString& ruta);
    QString ruta() const { return ruta_; }
    /// Whether a picture was read from the path.
    bool tieneDibujo() const;
    /// Text shown in place of a picture that could not be read (empty: a blank pane).
    void fijarSustituto(const QString& texto);
    QString sustituto() const { return sustituto_; }
    /// Draws the keyboard focus ring over the picture.
    void fijarResaltado(bool resaltado);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void olvidar();
    QPixmap cuadroEscalado(const QSize& tamanoDispositivo, qreal ratio);
    void pintarSustituto(QPainter& pintor);

    QMovie* pelicula_ = nullptr;
    QString ruta_;
    QString sustituto_;
    bool resaltado_ = false;
    // The current frame scaled for the screen, and what it was scaled from.
    QPixmap escalado_;
    qint64 claveEscalado_ = -1;
};
