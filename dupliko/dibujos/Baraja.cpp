#include "Baraja.h"

#include "LecturaDibujo.h"

#include <QCoreApplication>
#include <QFileInfo>

QString Baraja::RutaDeCarta(int carta) const {
    return RutaDibujo(carpeta, dibujos.at(static_cast<std::size_t>(carta)));
}

std::optional<Baraja> PrepararBaraja(int numParejas, const QString& carpetaActual,
                                     const QString& carpetaPrograma, Azar& azar) {
    azar.Sembrar();
    Baraja baraja;
    baraja.carpeta = CarpetaDibujosTablero(carpetaActual, carpetaPrograma);
    const int totalDibujos = ContarDibujos(baraja.carpeta);
    if (totalDibujos < numParejas)
        return std::nullopt;
    baraja.nombres = CargarNombresDibujos(RutaNombresDibujos(baraja.carpeta, carpetaPrograma));
    baraja.reparto = SortearReparto(numParejas, totalDibujos, azar);
    for (int m = 0; m < 2 * numParejas; ++m) {
        const auto carta =
            static_cast<std::size_t>(baraja.reparto.Posiciones.at(static_cast<std::size_t>(m)));
        baraja.dibujos.at(carta) = baraja.reparto.Dibujos.at(static_cast<std::size_t>(m / 2));
    }
    return baraja;
}

QString ExplicarFaltaDibujos(const QString& carpeta, int numParejas) {
    const int total = ContarDibujos(carpeta);
    const QString inicio =
        QCoreApplication::translate("Baraja", "Dupliko: no encuentro los dibujos en %1 (hay %2 "
                                              "seguidos y hacen falta %3): ")
            .arg(carpeta, QString::number(total), QString::number(numParejas));
    const QFileInfo info(carpeta);
    if (!info.exists())
        return inicio + QCoreApplication::translate("Baraja", "la carpeta no existe");
    if (!info.isDir())
        return inicio + QCoreApplication::translate("Baraja", "no es una carpeta");
    for (int n = 1; n <= total + 1; ++n) {
        const LecturaDibujo lectura = LeerDibujo(RutaDibujo(carpeta, n));
        if (!lectura.Aceptada())
            return inicio + NombreDibujo(n) + QStringLiteral(": ") + TextoMotivo(lectura);
    }
    return inicio + NombreDibujo(total + 1) + QStringLiteral(": ") +
           QCoreApplication::translate("LecturaDibujo", "no existe");
}
