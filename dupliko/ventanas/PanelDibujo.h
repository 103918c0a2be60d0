#pragma once

#include <QPixmap>
#include <QWidget>

class QBuffer;
class QMovie;

// A picture pane: shows a GIF file, given its path, whole and centred, scaled
// to fit without distortion; animated pictures play while the pane is visible.
// Giving the pane a path only checks the file and its GIF structure
// (LecturaDibujo.h): a plain file of at most MaxBytesDibujo whose screen and
// frames are within the limits of EstructuraGif.h. The frames are decoded when
// first needed (the pane is shown or painted, or TieneDibujo() is asked), so
// dealing hidden cards costs no decoding; the decoder then reads the bytes
// that were checked, not the file again. Anything refused (an empty, damaged
// or truncated file, a folder, a named pipe, a picture or a frame too large)
// leaves the pane without a picture, and it then shows its substitute text,
// if it has one, on a white ground. Frames are decoded one at a time, never kept all at once, and
// straight at the size they are shown in the screen's device pixels, so a
// large picture keeps no full-size copy and stays sharp at any device pixel
// ratio; a pane that changes size reads its picture again at the new size.
class PanelDibujo : public QWidget {
    Q_OBJECT
public:
    explicit PanelDibujo(QWidget* padre = nullptr);

    /// Loads the picture at ruta; an unreadable file leaves the pane without a picture.
    void Navegar(const QString& ruta);
    QString Ruta() const { return ruta_; }
    /// Whether a picture was read from the path; decodes its first frame if not done yet.
    bool TieneDibujo();
    /// Text shown in place of a picture that could not be read (empty: a blank pane).
    void FijarSustituto(const QString& texto);
    QString Sustituto() const { return sustituto_; }
    /// Draws the keyboard focus ring over the picture.
    void FijarResaltado(bool resaltado);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void Olvidar();
    /// Decodes the picture at the size it is shown, unless already done at that size.
    bool Decodificar();
    /// The device pixels the picture covers fitted into the pane (its own size in an empty pane).
    QSize TamanoEnDispositivo() const;
    QPixmap CuadroEscalado(const QSize& tamanoDispositivo, qreal ratio);
    void PintarSustituto(QPainter& pintor);

    QMovie* pelicula_ = nullptr;
    QBuffer* bytes_ = nullptr; // what the movie decodes
    QString ruta_;
    // The picture's own size as its header states it; invalid when the file
    // was refused or its decoding failed.
    QSize original_;
    QString sustituto_;
    bool resaltado_ = false;
    // The current frame scaled for the screen, and what it was scaled from.
    QPixmap escalado_;
    qint64 claveEscalado_ = -1;
};
