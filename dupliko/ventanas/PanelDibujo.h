#pragma once

#include <QWidget>

class QMovie;

// A picture pane: shows a GIF file, given its path, whole and centred, scaled
// to fit without distortion; animated pictures play while the pane is visible.
// The picture is read when the pane is given its path, so showing a hidden
// pane only makes it visible.
class PanelDibujo : public QWidget {
    Q_OBJECT
public:
    explicit PanelDibujo(QWidget* padre = nullptr);

    /// Loads the picture at ruta; an unreadable file leaves the pane empty.
    void navegar(const QString& ruta);
    QString ruta() const { return ruta_; }
    /// Whether a picture was read from the path.
    bool tieneDibujo() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    QMovie* pelicula_ = nullptr;
    QString ruta_;
};
