#include "UEntornoTolvara.h"

#include "Utextostolvara.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Counts a close from the title bar apart from the buttons: QMessageBox
// treats it as a click on its Escape button, which here is No.
class TCajaConfirmacion : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool Cerrada = false;

protected:
    void closeEvent(QCloseEvent* evento) override {
        if (!clickedButton())
            Cerrada = true;
        QMessageBox::closeEvent(evento);
    }
};

} // namespace

void TEntornoReal::Mensaje(QWidget* padre, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QString::fromUtf8(Textos::Titulo), texto, QMessageBox::Ok,
                     padre);
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

TEntorno::TRespuesta TEntornoReal::Confirmar(QWidget* padre, const QString& texto) {
    TCajaConfirmacion caja(QMessageBox::Question, QStringLiteral("Confirm"), texto,
                           QMessageBox::NoButton, padre);
    caja.setTextFormat(Qt::PlainText);
    // Both buttons share one role so that they keep the order they are added in.
    QPushButton* si = caja.addButton(QStringLiteral("&Yes"), QMessageBox::ActionRole);
    QPushButton* no = caja.addButton(QStringLiteral("&No"), QMessageBox::ActionRole);
    caja.setDefaultButton(si);
    caja.setEscapeButton(no);
    caja.exec();
    if (caja.Cerrada)
        return TRespuesta::Cerrada;
    return caja.clickedButton() == no ? TRespuesta::No : TRespuesta::Si;
}

void TEntornoReal::Esperar(QWidget*) {
    QEventLoop bucle;
    QTimer::singleShot(1000, &bucle, &QEventLoop::quit);
    bucle.exec();
}
