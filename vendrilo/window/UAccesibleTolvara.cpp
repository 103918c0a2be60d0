#include "UAccesibleTolvara.h"

#include "UImagenTolvara.h"
#include "URejillaTolvara.h"

namespace {

// One cell of the grid. It holds no state of its own: everything is read
// from the grid each time it is asked.
class TAccesibleCelda : public QAccessibleInterface {
public:
    TAccesibleCelda(TAccesibleRejilla* tabla, int col, int fila)
        : tabla_(tabla), col_(col), fila_(fila) {}

    bool isValid() const override { return tabla_->isValid(); }
    // A cell has no QObject behind it, so Qt cannot find its interface from an object; the table
    // registers it by id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return tabla_->window(); }
    QAccessibleInterface* parent() const override { return tabla_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text tipo) const override {
        const TRejilla* rejilla = tabla_->Rejilla();
        switch (tipo) {
        case QAccessible::Name:
            return rejilla->NombreCelda(col_, fila_);
        case QAccessible::Value:
            return rejilla->Cells(col_, fila_);
        case QAccessible::Description:
            return rejilla->DescripcionCelda(col_, fila_);
        default:
            return {};
        }
    }

    // RectCelda works in the grid's own coordinates, while accessibility clients expect screen
    // ones, so only the corner is mapped and the size stays.
    QRect rect() const override {
        const TRejilla* rejilla = tabla_->Rejilla();
        const QRect caja = rejilla->RectCelda(col_, fila_);
        return {rejilla->mapToGlobal(caja.topLeft()), caja.size()};
    }

    QAccessible::State state() const override {
        const TRejilla* rejilla = tabla_->Rejilla();
        QAccessible::State estado;
        estado.disabled = !rejilla->isEnabled();
        estado.focusable = true;
        estado.selectable = true;
        const bool actual = rejilla->Col() == col_ && rejilla->Row() == fila_;
        estado.selected = actual;
        // The current cell stays selected when the grid loses the keyboard, but counts as focused
        // only while the grid has it.
        estado.focused = actual && rejilla->hasFocus();
        estado.invisible = !rejilla->isVisible();
        return estado;
    }

private:
    TAccesibleRejilla* tabla_;
    int col_;
    int fila_;
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
    if (clase == QLatin1String("TRejilla"))
        if (auto* rejilla = qobject_cast<TRejilla*>(objeto))
            return new TAccesibleRejilla(rejilla);
    // The background picture is decoration: an unnamed filler, which screen
    // readers pass over, as are the outlines (plain widgets) around the
    // labels. A label would be read as an empty text.
    if (clase == QLatin1String("TImagen"))
        if (auto* imagen = qobject_cast<TImagen*>(objeto))
            return new QAccessibleWidget(imagen, QAccessible::Client);
    return nullptr;
}

} // namespace

TAccesibleRejilla::TAccesibleRejilla(TRejilla* rejilla)
    : QAccessibleWidget(rejilla, QAccessible::Table) {}

TAccesibleRejilla::~TAccesibleRejilla() {
    // An id of 0 marks a cell that was never requested. The others hold a pointer to this table,
    // so they must not outlive it.
    for (const QAccessible::Id id : hijos_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

TRejilla* TAccesibleRejilla::Rejilla() const {
    return static_cast<TRejilla*>(widget());
}

// Row by row: column 2 of row 1 is Columnas + 2, which child() splits back with % and /.
int TAccesibleRejilla::Indice(int col, int fila) {
    return fila * TRejilla::Columnas + col;
}

int TAccesibleRejilla::childCount() const {
    return TRejilla::Columnas * TRejilla::Filas;
}

QAccessibleInterface* TAccesibleRejilla::child(int indice) const {
    if (indice < 0 || indice >= childCount())
        return nullptr;
    // Taken by reference so that the id registered below is stored for later calls.
    QAccessible::Id& id = hijos_[static_cast<std::size_t>(indice)];
    if (id == 0) {
        auto* celda = new TAccesibleCelda(const_cast<TAccesibleRejilla*>(this),
                                          indice % TRejilla::Columnas, indice / TRejilla::Columnas);
        id = QAccessible::registerAccessibleInterface(celda);
    }
    return QAccessible::accessibleInterface(id);
}

// Looks only at cells already made; going through child() would create every one just to compare
// it.
int TAccesibleRejilla::indexOfChild(const QAccessibleInterface* hijo) const {
    for (int i = 0; i < childCount(); ++i) {
        const QAccessible::Id id = hijos_[static_cast<std::size_t>(i)];
        if (id != 0 && QAccessible::accessibleInterface(id) == hijo)
            return i;
    }
    return -1;
}

// Takes screen coordinates; a point inside no cell gives null.
QAccessibleInterface* TAccesibleRejilla::childAt(int x, int y) const {
    const TRejilla* rejilla = Rejilla();
    const QPoint punto = rejilla->mapFromGlobal(QPoint(x, y));
    for (int fila = 0; fila < TRejilla::Filas; ++fila)
        for (int col = 0; col < TRejilla::Columnas; ++col)
            if (rejilla->RectCelda(col, fila).contains(punto))
                return child(Indice(col, fila));
    return nullptr;
}

QAccessibleInterface* TAccesibleRejilla::focusChild() const {
    const TRejilla* rejilla = Rejilla();
    return rejilla->hasFocus() ? child(Indice(rejilla->Col(), rejilla->Row())) : nullptr;
}

void InstalarAccesibilidad() {
    // The static's initialiser runs once, so repeated calls install the factory a single time.
    static const bool instalada = [] {
        QAccessible::installFactory(Fabrica);
        return true;
    }();
    (void)instalada;
}
