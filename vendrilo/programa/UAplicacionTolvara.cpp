#include "UAplicacionTolvara.h"

#include "UTextosTolvara.h"
#include "UVersionTolvara.h"

#include <QIcon>
#include <QLabel>
#include <QMessageBox>

#include <exception>

TAplicacion::TAplicacion(int& argc, char** argv, TInforme informe)
    : QApplication(argc, argv), informe_(std::move(informe)) {
    setApplicationName(QString::fromUtf8(Textos::Titulo));
    setApplicationVersion(QStringLiteral(TOLVARA_VERSION_ARCHIVO));
    setProperty("productVersion", QStringLiteral(TOLVARA_VERSION_PRODUCTO));
    setProperty("internalName", QStringLiteral(TOLVARA_NOMBRE_INTERNO));
    // Sizes for title bars and task switchers; the desktop's menus take the
    // installed theme icons. Every size given here is decoded at start-up.
    QIcon icono;
    for (const int lado : {16, 24, 32, 48, 64})
        icono.addFile(QStringLiteral(":/vendrilo/icono-%1.png").arg(lado), QSize(lado, lado));
    setWindowIcon(icono);
}

bool TAplicacion::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& error) {
        informe_(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        informe_(Textos::Traducido(Textos::ExcepcionDesconocida));
    }
    return false;
}

void TAplicacion::MostrarExcepcion(const QString& texto) {
    // Owned by the active window, so that the window manager never hides one
    // without the other while the box blocks it.
    QMessageBox caja(QMessageBox::Critical, QString::fromUtf8(Textos::Titulo), texto,
                     QMessageBox::Ok, QApplication::activeWindow());
    caja.setTextFormat(Qt::PlainText);
    // Screen readers would otherwise meet the error sign as an unnamed picture.
    if (auto* icono = caja.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        //: What a screen reader says of the error sign in the box of an unexpected error.
        icono->setAccessibleName(QCoreApplication::translate("TAplicacion", "Error"));
    caja.exec();
}
