#include "Baraja.h"

#include "LecturaDibujo.h"

#include <QCoreApplication>
#include <QFileInfo>

std::optional<Baraja> PrepararBaraja(int numParejas, const QString& carpetaActual,
                                     const QString& carpetaPrograma, Azar& azar) {
    azar.Sembrar();
    Baraja baraja;
    baraja.lugares = LugaresTablero(carpetaActual, carpetaPrograma);
    const int totalDibujos = ContarDibujos(baraja.lugares);
    if (totalDibujos < numParejas)
        return std::nullopt;
    baraja.nombres =
        CargarNombresDibujos(RutaNombresDibujos(baraja.lugares.graficos, carpetaPrograma));
    baraja.reparto = SortearReparto(numParejas, totalDibujos, azar);
    for (int m = 0; m < 2 * numParejas; ++m) {
        const auto carta =
            static_cast<std::size_t>(baraja.reparto.Posiciones.at(static_cast<std::size_t>(m)));
        baraja.dibujos.at(carta) = baraja.reparto.Dibujos.at(static_cast<std::size_t>(m / 2));
        baraja.rutas.at(carta) = BuscarDibujo(baraja.lugares, baraja.dibujos.at(carta));
    }
    return baraja;
}

QString ExplicarFaltaDibujos(const LugaresDibujos& lugares, int numParejas) {
    const QString& carpeta = lugares.graficos;
    const int total = ContarDibujos(lugares);
    const QString inicio =
        QCoreApplication::translate("Baraja", "Dupliko: no encuentro los dibujos en %1 (hay %2 "
                                              "seguidos y hacen falta %3): ")
            .arg(carpeta, QString::number(total), QString::number(numParejas));
    const QFileInfo info(carpeta);
    if (!info.exists() && total == 0)
        return inicio + QCoreApplication::translate("Baraja", "la carpeta no existe");
    if (info.exists() && !info.isDir())
        return inicio + QCoreApplication::translate("Baraja", "no es una carpeta");
    for (int n = 1; n <= total + 1; ++n) {
        const QString ruta = BuscarDibujo(lugares, n);
        const LecturaDibujo lectura = LeerDibujo(ruta.isEmpty() ? RutaDibujo(carpeta, n) : ruta);
        if (!lectura.Aceptada())
            return inicio + NombreDibujo(n) + QStringLiteral(": ") + TextoMotivo(lectura);
    }
    return inicio + NombreDibujo(total + 1) + QStringLiteral(": ") +
           QCoreApplication::translate("LecturaDibujo", "no existe");
}
