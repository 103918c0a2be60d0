#include "ServiciosReales.h"

#include "TamanoFijo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <chrono>

void AvisosReales::Mostrar(const QString& titulo, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok);
    FijarTamano(&caja);
    caja.exec();
}

void EsperaReal::Esperar(double segundos) {
    const auto total = static_cast<qint64>(segundos * 1000.0);
    QElapsedTimer reloj;
    reloj.start();
    QEventLoop bucle;
    QTimer despertador;
    despertador.setSingleShot(true);
    QObject::connect(&despertador, &QTimer::timeout, &bucle, &QEventLoop::quit);
    // A loop that leaves early (the program is ending) ends the wait too.
    for (qint64 resto = total; resto > 0; resto = total - reloj.elapsed()) {
        despertador.start(static_cast<int>(resto));
        if (bucle.exec(QEventLoop::ExcludeUserInputEvents) != 0)
            return;
    }
}

void AzarReal::Sembrar() {
    generador_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double AzarReal::Siguiente() {
    // Rounding can give exactly 1 in rare cases; a draw must stay below it.
    double r = reparto_(generador_);
    while (r >= 1.0)
        r = reparto_(generador_);
    return r;
}

void SalidaReal::Terminar() {
    QCoreApplication::exit(0);
}
