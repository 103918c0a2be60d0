#pragma once

#include <QColor>
#include <QWidget>

// A rectangle outline drawn with a pen inside the control's bounds; it lets
// the mouse through to what lies below.
class TRectangulo : public QWidget {
    Q_OBJECT
public:
    TRectangulo(QWidget* padre, const QColor& color, int grosor);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QColor color_;
    int grosor_;
};
