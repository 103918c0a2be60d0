#include "Marco.h"

#include "MarcaFoco.h"
#include "PanelDibujo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The card as a screen reader sees it: a button, checked while face up, whose
// press is the card's click. The picture pane inside is not a separate object.
class CartaAccesible : public QAccessibleWidget {
public:
    explicit CartaAccesible(Marco* marco) : QAccessibleWidget(marco, QAccessible::Button) {
        addControllingSignal(QStringLiteral("Pulsado()"));
    }

    Marco* MarcoCarta() const { return static_cast<Marco*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.checkable = true;
        estado.checked = MarcoCarta()->BocaArriba();
        return estado;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& accion) override {
        if (accion == pressAction())
            emit MarcoCarta()->Pulsado();
        else
            QAccessibleWidget::doAction(accion);
    }
};

// The edge of a card: 5.7:1 against the grey board (#C0C0C0).
const QColor ColorBordeCarta(0x40, 0x40, 0x40);
constexpr int GrosorBorde = 2;

// The keys that play on the board.
bool TeclaDelTablero(int tecla) {
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The card's edge, and the focus ring while it shows, drawn over the whole
// card above its picture pane: a face-up picture never covers the edge, so
// two neighbouring face-up cards stay two cards. It takes no input.
class BordeCarta : public QWidget {
public:
    explicit BordeCarta(Marco* marco) : QWidget(marco), marco_(marco) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(ColorBordeCarta);
        const QRect r = rect();
        pintor.drawRect(r.x(), r.y(), r.width(), GrosorBorde);
        pintor.drawRect(r.x(), r.bottom() + 1 - GrosorBorde, r.width(), GrosorBorde);
        pintor.drawRect(r.x(), r.y(), GrosorBorde, r.height());
        pintor.drawRect(r.right() + 1 - GrosorBorde, r.y(), GrosorBorde, r.height());
        if (marco_->hasFocus() && marco_->Anillo())
            PintarMarcaFoco(pintor, r);
    }

private:
    Marco* marco_;
};

QAccessibleInterface* FabricaCartas(const QString& clase, QObject* objeto) {
    if (clase == QLatin1String("Marco") && objeto && objeto->isWidgetType())
        return new CartaAccesible(static_cast<Marco*>(objeto));
    return nullptr;
}

} // namespace

Marco::Marco(int indice, QWidget* padre)
    : QGroupBox(padre), indice_(indice), panel_(new PanelDibujo(this)),
      borde_(new BordeCarta(this)) {
    static const bool instalada = (QAccessible::installFactory(FabricaCartas), true);
    Q_UNUSED(instalada);
    setObjectName(QStringLiteral("Frame1_%1").arg(indice));
    panel_->setObjectName(QStringLiteral("WebBrowser1_%1").arg(indice));
    setFocusPolicy(Qt::StrongFocus);
}

void Marco::FijarEstado(const QString& texto, bool bocaArriba, bool emparejada) {
    const bool cambia = bocaArriba != bocaArriba_;
    bocaArriba_ = bocaArriba;
    panel_->setVisible(bocaArriba);
    // Qt announces a new name or description; each is set only when it changes,
    // so a screen reader hears each change once.
    const QString descripcion = emparejada ? tr("Pareja encontrada") : QString();
    if (accessibleDescription() != descripcion)
        setAccessibleDescription(descripcion);
    if (accessibleName() != texto)
        setAccessibleName(texto);
    if (cambia) {
        QAccessible::State cambios;
        cambios.checked = true;
        QAccessibleStateChangeEvent evento(this, cambios);
        QAccessible::updateAccessibility(&evento);
    }
}

void Marco::FijarAnillo(bool anillo) {
    if (anillo == anillo_)
        return;
    anillo_ = anillo;
    MarcarFoco(hasFocus());
}

bool Marco::event(QEvent* evento) {
    // A group box takes Space for its check box before keyPressEvent sees it;
    // the card keeps its keys to itself.
    if (evento->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(evento));
        return true;
    }
    if (evento->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Select)
            return true;
    }
    return QGroupBox::event(evento);
}

void Marco::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) {
        QGroupBox::mousePressEvent(evento);
        return;
    }
    emit Entrada(false);
    pulsando_ = true;
    evento->accept();
}

void Marco::mouseReleaseEvent(QMouseEvent* evento) {
    const bool clic = pulsando_ && evento->button() == Qt::LeftButton &&
                      rect().contains(evento->position().toPoint());
    pulsando_ = false;
    if (clic)
        emit Pulsado();
}

void Marco::keyPressEvent(QKeyEvent* evento) {
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QGroupBox::keyPressEvent(evento);
        return;
    }
    if (TeclaDelTablero(evento->key()))
        emit Entrada(true);
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        // A held key turns the card once, like one click.
        if (!evento->isAutoRepeat())
            emit Pulsado();
        return;
    case Qt::Key_Left:
        emit Desplazar(Desplazamiento::Izquierda);
        return;
    case Qt::Key_Right:
        emit Desplazar(Desplazamiento::Derecha);
        return;
    case Qt::Key_Up:
        emit Desplazar(Desplazamiento::Arriba);
        return;
    case Qt::Key_Down:
        emit Desplazar(Desplazamiento::Abajo);
        return;
    case Qt::Key_Home:
        emit Desplazar(Desplazamiento::Primera);
        return;
    case Qt::Key_End:
        emit Desplazar(Desplazamiento::Ultima);
        return;
    default:
        QGroupBox::keyPressEvent(evento);
    }
}

void Marco::focusInEvent(QFocusEvent* evento) {
    QGroupBox::focusInEvent(evento);
    if (evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason)
        emit Entrada(true);
    MarcarFoco(true);
}

void Marco::focusOutEvent(QFocusEvent* evento) {
    QGroupBox::focusOutEvent(evento);
    MarcarFoco(false);
}

void Marco::MarcarFoco(bool foco) {
    panel_->FijarResaltado(foco && anillo_);
    borde_->update();
}

void Marco::resizeEvent(QResizeEvent* evento) {
    QGroupBox::resizeEvent(evento);
    borde_->setGeometry(rect());
    borde_->raise();
}

void Marco::paintEvent(QPaintEvent*) {
    // An empty box: the board shows through; the edge lies above the picture.
}
