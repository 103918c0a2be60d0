#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

// The board grid: six columns by two rows of 40 x 40 cells, separated by
// 3-pixel lines and framed by a 2-pixel sunken border (259 x 87 in all).
//
// It holds one text per cell and a current cell, (0, 0) at first. Pressing
// the left mouse button on a cell makes it current and the release reports
// `Click` once; an arrow, Home, End, Page Up or Page Down key that moves the
// current cell reports `Click` too, and Enter or Space reports it for the
// current cell as it is (held keys do not repeat it). The digits 1 to 6 make
// the user's pit of that number current and report `Click`, as a click on it
// does (a held digit does not repeat it either). A point on a line
// belongs to the cell before it. While the grid has the focus the current
// cell carries a wide frame along its edge, clear of the number.
//
// The grid can be held: while held it goes on drawing the texts it showed
// when it was held, whatever is written meanwhile, and letting it go shows
// the current texts. A cell written before a wait thus changes on the screen
// only when the wait is over, although the window paints meanwhile.
//
// For screen readers the grid is a table of twelve cells, each named by its
// owner, its column and its seeds; writing a cell and moving the current
// cell are reported to them.
//
// Two marks tint the middle of a cell, inside the current cell's frame, and
// leave its number readable: the machine's last move (light blue) and the
// cell being written by a slow display (light orange, drawn over the other
// when both fall on one cell). They are drawn only: setting or clearing one
// never moves the current cell. Screen readers hear the machine's mark in
// the cell's description.
class TRejilla : public QWidget {
    Q_OBJECT
public:
    enum class TMarca { Jugada, Siembra };

    static constexpr int Columnas = 6;
    static constexpr int Filas = 2;
    static constexpr int Lado = 40;
    static constexpr int Linea = 3;
    static constexpr int Borde = 2;

    explicit TRejilla(QWidget* padre);

    /// Text of the cell at column `col` (0 to 5), row `fila` (0 or 1).
    QString Cells(int col, int fila) const;
    void PonerCelda(int col, int fila, const QString& texto);
    /// Keeps drawing the texts shown now until `Soltar`.
    void Retener();
    /// Draws the current texts again; does nothing when not held.
    void Soltar();
    /// Makes (col, fila) the current cell; reports no click.
    void PonerActual(int col, int fila);
    /// Column of the current cell.
    int Col() const { return col_; }
    /// Row of the current cell.
    int Row() const { return fila_; }
    /// The cell's area in the grid's own coordinates.
    QRect RectCelda(int col, int fila) const;
    /// What a screen reader says of the cell.
    QString NombreCelda(int col, int fila) const;
    /// What a screen reader adds about the cell: whether the machine's last
    /// move was played from it.
    QString DescripcionCelda(int col, int fila) const;
    /// Puts the mark on cell (col, fila), taking it from the cell it was on.
    void Marcar(TMarca marca, int col, int fila);
    void Desmarcar(TMarca marca);
    /// The cell (column, row) that carries the mark, if any.
    std::optional<QPoint> Marca(TMarca marca) const;

    QSize sizeHint() const override;

signals:
    /// A click on a cell, or the current cell moved from the keyboard.
    void Click();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    bool MoverActual(int col, int fila);
    void PintarMarco(class QPainter& pintor) const;
    void AvisarFoco();

    void CambiarMarca(TMarca marca, std::optional<QPoint> celda);

    std::array<QString, Columnas * Filas> celdas_;
    std::optional<std::array<QString, Columnas * Filas>> vistas_; // drawn while held
    std::array<std::optional<QPoint>, 2> marcas_;
    int col_ = 0;
    int fila_ = 0;
    bool pulsado_ = false;
};
