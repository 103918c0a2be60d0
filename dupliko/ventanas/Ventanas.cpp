#include "Ventanas.h"

#include "Centrado.h"
#include "Controles.h"
#include "Pantalla.h"
#include "TamanoCliente.h"
#include "TamanoFijo.h"
#include "Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

// Screen readers meet each window as a window (a dialog for the modal end
// window) named by its title, and announce it when it opens.
QAccessibleInterface* FabricaVentanas(const QString& clase, QObject* objeto) {
    if (clase != QLatin1String("Ventana") || objeto == nullptr || !objeto->isWidgetType())
        return nullptr;
    auto* ventana = static_cast<QWidget*>(objeto);
    const bool dialogo = (ventana->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
    return new QAccessibleWidget(ventana, dialogo ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

Ventana::Ventana(Ventanas& ventanas, IdVentana id, const QString& titulo, double anchoTwips,
                 double altoTwips, Qt::WindowFlags marco)
    : QWidget(nullptr, marco), ventanas_(ventanas), id_(id), anchoTwips_(anchoTwips),
      altoTwips_(altoTwips) {
    static const bool accesible = (QAccessible::installFactory(FabricaVentanas), true);
    Q_UNUSED(accesible);
    setWindowTitle(titulo);
    setPalette(PaletaClara());
    AjustarTamanoExterior();
    FijarTamano(this);
}

Contexto& Ventana::Compartido() const {
    return ventanas_.Compartido();
}

void Ventana::Centrar() {
    const QSizeF pantalla = PantallaTwips();
    const PosicionTwips p =
        PosicionCentrada(pantalla.width(), pantalla.height(), anchoTwips_, altoTwips_);
    move(APixeles(p.left), APixeles(p.top));
}

void Ventana::closeEvent(QCloseEvent* evento) {
    evento->accept();
    ventanas_.Close(id_);
}

void Ventana::keyPressEvent(QKeyEvent* evento) {
    const bool sinModificadores = (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (sinModificadores && evento->key() == Qt::Key_Escape && cierraConEscape_) {
        close();
        return;
    }
    if (sinModificadores && (evento->key() == Qt::Key_Up || evento->key() == Qt::Key_Down)) {
        focusNextPrevChild(evento->key() == Qt::Key_Down);
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool Ventana::event(QEvent* evento) {
    // Read before the base class runs: a deferred delete destroys the window there.
    const QEvent::Type tipo = evento->type();
    const bool resultado = QWidget::event(evento);
    if (tipo == QEvent::DeferredDelete)
        return resultado;
    // The window frame is known only once the window system has framed the
    // window, which it may do without moving it; the design sizes include it.
    if (tipo == QEvent::Show || tipo == QEvent::Move || tipo == QEvent::WindowActivate)
        AjustarTamanoExterior();
    // A modal window minimised by the window manager comes straight back;
    // the window manager brings its owner back with it.
    if (tipo == QEvent::WindowStateChange && isModal() && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        });
    return resultado;
}

void Ventana::AjustarTamanoExterior() {
    // A maximised or fullscreen window takes the size the desktop gives it
    // until it is back in its normal state.
    if (anchoTwips_ <= 0 || altoTwips_ <= 0 ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QMargins marco = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Every control of the design counts, shown or not: a panel shown later
    // must fit as well as the buttons shown now.
    QRect controles;
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            controles |= control->geometry();
    const Medida cliente =
        TamanoCliente({APixeles(anchoTwips_), APixeles(altoTwips_)},
                      {marco.left() + marco.right(), marco.top() + marco.bottom()},
                      {std::max(controles.right() + 1, 0), std::max(controles.bottom() + 1, 0)});
    const QSize interior(cliente.ancho, cliente.alto);
    if (interior != size() || minimumSize() != maximumSize()) {
        setFixedSize(interior);
        SoltarNativa(this);
    }
}

Ventanas::Ventanas(Contexto& contexto, Fabrica fabrica)
    : contexto_(contexto), fabrica_(std::move(fabrica)) {}

Ventanas::~Ventanas() {
    for (const QPointer<Ventana>& ventana : creadas_)
        delete ventana.data();
}

Ventana* Ventanas::Show(IdVentana id) {
    return Abrir(id, false, nullptr);
}

void Ventanas::ShowModal(IdVentana id, Ventana* dueno) {
    Ventana* ventana = Abrir(id, true, dueno);
    if (ventana == nullptr)
        return;
    QEventLoop bucle;
    connect(this, &Ventanas::Cerrada, &bucle, [&bucle, id](IdVentana cerradaId) {
        if (cerradaId == id)
            bucle.quit();
    });
    if (Abierta(id) == ventana)
        bucle.exec();
}

Ventana* Ventanas::Abrir(IdVentana id, bool modal, Ventana* dueno) {
    if (Ventana* ventana = Abierta(id)) {
        ventana->raise();
        ventana->activateWindow();
        return ventana;
    }
    Ventana* ventana = fabrica_(id, *this).release();
    // A destroyed window leaves a null pointer behind: forget it, so that a
    // long session keeps no trace of every window it has opened.
    std::erase_if(creadas_, [](const QPointer<Ventana>& creada) { return creada.isNull(); });
    creadas_.emplace_back(ventana);
    abiertas_[id] = ventana;
    if (modal) {
        ventana->setWindowModality(Qt::ApplicationModal);
        ventana->winId(); // the native window, to name its owner
        ventana->windowHandle()->setTransientParent(dueno ? dueno->windowHandle() : nullptr);
    }
    Retencion retencion(*this, ventana);
    if (!ventana->Form_Load() || retencion.Cerrada())
        return nullptr;
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    return ventana;
}

void Ventanas::Close(IdVentana id) {
    const auto it = abiertas_.find(id);
    if (it == abiertas_.end())
        return;
    Ventana* ventana = it->second;
    abiertas_.erase(it);
    ventana->hide();
    if (retenidas_.count(ventana) != 0)
        pendientes_.push_back(ventana);
    else
        Destruir(ventana);
    emit Cerrada(id);
    if (abiertas_.empty())
        contexto_.salida.Terminar();
}

Ventana* Ventanas::Abierta(IdVentana id) const {
    const auto it = abiertas_.find(id);
    return it == abiertas_.end() ? nullptr : it->second;
}

void Ventanas::Destruir(Ventana* ventana) {
    // Deferred to the event loop, so that the handler that closed it returns first.
    ventana->deleteLater();
}

void Ventanas::Soltar(Ventana* ventana) {
    const auto it = retenidas_.find(ventana);
    if (--it->second > 0)
        return;
    retenidas_.erase(it);
    const auto pendiente = std::find(pendientes_.begin(), pendientes_.end(), ventana);
    if (pendiente != pendientes_.end()) {
        pendientes_.erase(pendiente);
        Destruir(ventana);
    }
}

Ventanas::Retencion::Retencion(Ventanas& ventanas, Ventana* ventana)
    : ventanas_(ventanas), ventana_(ventana) {
    ++ventanas_.retenidas_[ventana_];
}

Ventanas::Retencion::~Retencion() {
    ventanas_.Soltar(ventana_);
}

bool Ventanas::Retencion::Cerrada() const {
    return ventanas_.Abierta(ventana_->Id()) != ventana_;
}
