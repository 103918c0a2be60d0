#include "UEntornoTolvara.h"

#include "UColocacionTolvara.h"
#include "UTamanoFijoTolvara.h"
#include "UTextosTolvara.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace {

// The frame the window manager puts around `ventana`, as margins.
QMargins Marco(const QWidget* ventana) {
    const QRect dentro = ventana->geometry();
    const QRect fuera = ventana->frameGeometry();
    return {dentro.left() - fuera.left(), dentro.top() - fuera.top(),
            fuera.right() - dentro.right(), fuera.bottom() - dentro.bottom()};
}

// A message box that opens beside its parent's window instead of over it,
// so that the board stays in sight (ColocarCaja).
class TCaja : public QMessageBox {
public:
    template <typename... Argumentos>
    explicit TCaja(Argumentos&&... argumentos)
        : QMessageBox(std::forward<Argumentos>(argumentos)...) {
        FijarTamano(this);
    }

protected:
    void showEvent(QShowEvent* evento) override {
        // The box has its final size from here on, and is not yet on screen.
        QMessageBox::showEvent(evento);
        if (!parentWidget())
            return;
        const QWidget* ventana = parentWidget()->window();
        // A box not yet shown has no frame of its own: it will get the
        // window's, from the same window manager. Its inside is placed, as
        // the frame's place is not known before the frame is.
        const QMargins marco = Marco(ventana);
        const QPoint esquina = ColocarCaja(ventana->frameGeometry(), size().grownBy(marco),
                                           ventana->screen()->availableGeometry());
        setGeometry(QRect(esquina + QPoint(marco.left(), marco.top()), size()));
    }
};

// Counts a close from the title bar apart from the buttons: QMessageBox
// treats it as a click on its Escape button, which here is No.
class TCajaConfirmacion : public TCaja {
public:
    using TCaja::TCaja;
    bool Cerrada = false;

protected:
    void closeEvent(QCloseEvent* evento) override {
        if (!clickedButton())
            Cerrada = true;
        TCaja::closeEvent(evento);
    }
};

// Names the box's icon for screen readers, which would meet an unnamed
// picture; a box without an icon keeps it hidden, and unread.
void NombrarIcono(QMessageBox& caja, const QString& nombre) {
    if (auto* icono = caja.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icono->setAccessibleName(nombre);
}

} // namespace

void TEntornoReal::Mensaje(QWidget* padre, const QString& texto) {
    TCaja caja(QMessageBox::NoIcon, QString::fromUtf8(Textos::Titulo), texto, QMessageBox::Ok,
               padre);
    caja.setTextFormat(Qt::PlainText);
    UnIconoAceptar(caja.button(QMessageBox::Ok));
    caja.exec();
}

void TEntornoReal::UnIconoAceptar(QAbstractButton* aceptar) {
    if (aceptar_.isNull())
        aceptar_ = aceptar->icon();
    else
        aceptar->setIcon(aceptar_);
}

TEntorno::TRespuesta TEntornoReal::Confirmar(QWidget* padre, const QString& texto) {
    // The platform's captions of a confirmation, in English as the game always
    // showed them; a translator may give them in another language.
    TCajaConfirmacion caja(
        QMessageBox::Question,
        //: The title of the leave question, as the desktop titles a confirmation.
        QCoreApplication::translate("TEntornoReal", "Confirm"), texto, QMessageBox::NoButton,
        padre);
    caja.setTextFormat(Qt::PlainText);
    //: What a screen reader says of the question mark beside the leave question.
    NombrarIcono(caja, QCoreApplication::translate("TEntornoReal", "Pregunta"));
    // Both buttons share one role so that they keep the order they are added in.
    QPushButton* si = caja.addButton(QCoreApplication::translate("TEntornoReal", "&Yes"),
                                     QMessageBox::ActionRole);
    QPushButton* no =
        caja.addButton(QCoreApplication::translate("TEntornoReal", "&No"), QMessageBox::ActionRole);
    caja.setDefaultButton(si);
    caja.setEscapeButton(no);
    caja.exec();
    if (caja.Cerrada)
        return TRespuesta::Cerrada;
    return caja.clickedButton() == no ? TRespuesta::No : TRespuesta::Si;
}

void TEntornoReal::Esperar() {
    QEventLoop bucle;
    QTimer::singleShot(1000, &bucle, &QEventLoop::quit);
    bucle.exec();
}
