#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

// The background picture: shown at its own size from its top-left corner,
// reporting a double click. On a screen with more than one device pixel per
// pixel it draws its double-size picture, so the wood stays sharp. Only the
// corner that shows is decoded, and only for the density in use, so the
// window starts quickly and keeps little memory for a picture mostly hidden.
class TImagen : public QLabel {
    Q_OBJECT
public:
    explicit TImagen(QWidget* padre);

    /// The picture's file, and the same picture drawn with twice as many
    /// pixels each way for dense screens.
    void PonerImagenes(const QString& normal, const QString& doble);

signals:
    void DobleClic();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    const QPixmap& Visible();

    QString normal_;
    QString doble_;
    QPixmap visible_; // the part that shows, decoded for the current density
};
