#pragma once

#include <QAccessibleWidget>

#include <array>

class TRejilla;

// What screen readers see of the board grid: a table of two rows of six
// cells. Each cell is an interface of its own, made on first request and
// kept by Qt's accessibility cache until the grid's interface goes; its name
// is the cell's owner, column and seeds, its value the seeds alone. The
// focused child is the current cell while the grid has the focus.
class TAccesibleRejilla : public QAccessibleWidget {
public:
    explicit TAccesibleRejilla(TRejilla* rejilla);
    ~TAccesibleRejilla() override;

    int childCount() const override;
    QAccessibleInterface* child(int indice) const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    TRejilla* Rejilla() const;

    /// Index of a cell among the children: row by row, left to right.
    static int Indice(int col, int fila);

private:
    mutable std::array<QAccessible::Id, 12> hijos_{};
};

/// Lets Qt build the interfaces above for the grid; safe to call again.
void InstalarAccesibilidad();
