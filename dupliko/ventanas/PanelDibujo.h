#pragma once

#include <QImage>
#include <QWidget>

class DecodificadorDibujo;

// A picture pane: shows a GIF file, given its path, whole and centred, scaled
// to fit without distortion; animated pictures play while the pane is visible.
// The window's thread never reads nor decodes the picture: giving the pane a
// path only remembers it, and a visible pane asks a DecodificadorDibujo for
// the picture at the size it is shown, in the screen's device pixels, so it
// stays sharp at any device pixel ratio and no full-size copy is kept. Until
// a frame has arrived, and for anything refused (an empty, damaged, truncated
// or crafted file, a folder, a named pipe, a picture or a frame too large),
// the pane shows its substitute text, if it has one, on a white ground.
// Hiding the pane cancels the decoding and lets the picture go; a pane that
// changes size while visible asks for the picture again at the new size.
class PanelDibujo : public QWidget {
    Q_OBJECT
public:
    explicit PanelDibujo(QWidget* padre = nullptr);

    /// Shows the picture at ruta from now on (decoded once the pane is visible).
    void Navegar(const QString& ruta);
    QString Ruta() const { return ruta_; }
    /// Whether a frame of the picture is on show.
    bool TieneDibujo() const { return !cuadro_.isNull(); }
    /// Whether a frame is still to come (the first one, or an animation's next).
    bool Decodificando() const;
    /// Whether the picture was found unreadable or undecodable (the substitute stays).
    bool Fallido() const { return fallido_; }
    /// Text shown in place of a picture that could not be read (empty: a blank pane).
    void FijarSustituto(const QString& texto);
    QString Sustituto() const { return sustituto_; }
    /// Draws the keyboard focus ring over the picture.
    void FijarResaltado(bool resaltado);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    /// Asks for the picture at the size the pane shows it, unless already asked at that size.
    void Pedir();
    void Olvidar();
    /// The pane's size in device pixels.
    QSize CajaEnDispositivo() const;
    void PintarSustituto(QPainter& pintor);

    DecodificadorDibujo* decodificador_;
    QString ruta_;
    QSize pedido_;  // the box the picture was last asked for; invalid: not asked
    QImage cuadro_; // the frame on show, in device pixels
    bool fallido_ = false;
    QString sustituto_;
    bool resaltado_ = false;
};
