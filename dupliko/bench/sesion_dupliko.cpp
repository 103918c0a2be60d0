// A long session through the real windows: from the splash window to the
// board as one player, then deal after deal, the pair counts in turn, every
// pair found and the end window left by "SEGUIR JUGANDO". The delivered
// pictures are copied into a temporary program folder, whose first run moves
// them into "graficos" as an installed copy does. The waits are skipped.
// Prints the resident memory and the live heap after 10 and after 200 deals
// (or the counts given), so that growth over a session shows as the
// difference of the two lines.
//
//   sesion_dupliko [repartos...]     default: 10 200
#include "Entregados.h"
#include "Form2.h"
#include "Formularios.h"
#include "ServiciosReales.h"
#include "Ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

class SinEspera : public Espera {
public:
    void Esperar(double) override {}
};

struct Memoria {
    double residenteMB;
    double montonMB;
};

Memoria medir() {
    long paginas = 0;
    long residentes = 0;
    std::ifstream("/proc/self/statm") >> paginas >> residentes;
    const struct mallinfo2 info = mallinfo2();
    constexpr double MB = 1024.0 * 1024.0;
    return {double(residentes) * double(sysconf(_SC_PAGESIZE)) / MB,
            double(info.uordblks + info.hblkhd) / MB};
}

bool copiarEntregados(const QString& programa) {
    const QDir origen(QStringLiteral(DUPLIKO_DIBUJOS));
    bool bien = QFile::copy(origen.filePath(QStringLiteral("pensar.gif")),
                            QDir(programa).filePath(QStringLiteral("pensar.gif"))) &&
                QFile::copy(origen.filePath(QStringLiteral("nombres.txt")),
                            QDir(programa).filePath(QStringLiteral("nombres.txt")));
    return bien && CopiarCartas(origen, QDir(programa));
}

bool pulsar(QWidget* ventana, const QString& boton) {
    auto* b = ventana ? ventana->findChild<QAbstractButton*>(boton) : nullptr;
    if (b == nullptr || !b->isVisible())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

bool llegarALasParejas(Ventanas& ventanas) {
    if (!pulsar(ventanas.Show(IdVentana::Form5), QStringLiteral("Command1")))
        return false;
    Ventana* form3 = ventanas.Abierta(IdVentana::Form3);
    if (!pulsar(form3, QStringLiteral("Command1_0")))
        return false;
    QTest::keyClicks(form3->findChild<QLineEdit*>(QStringLiteral("Text1_0")),
                     QStringLiteral("Ana"));
    return pulsar(form3, QStringLiteral("Command2")) &&
           ventanas.Abierta(IdVentana::Form1) != nullptr;
}

// One deal with the given pair count option, from the pair count window back
// to it; the end window is left by "SEGUIR JUGANDO" from inside the last click.
bool jugarReparto(Ventanas& ventanas, int opcion) {
    if (!pulsar(ventanas.Abierta(IdVentana::Form1), QStringLiteral("Command1_%1").arg(opcion)))
        return false;
    auto* tablero = qobject_cast<Form2*>(ventanas.Abierta(IdVentana::Form2));
    if (tablero == nullptr)
        return false;
    const auto parejas = tablero->TableroDeJuego().Parejas();
    const int numParejas = tablero->TableroDeJuego().NumParejas();
    bool seguido = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (Ventana* form4 = ventanas.Abierta(IdVentana::Form4)) {
            vigia.stop();
            seguido = pulsar(form4, QStringLiteral("Command1"));
        }
    });
    vigia.start(0);
    for (int p = 0; p < numParejas; ++p)
        for (const int carta : parejas[static_cast<std::size_t>(p)])
            QTest::mouseClick(tablero->findChild<QWidget*>(QStringLiteral("Frame1_%1").arg(carta)),
                              Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seguido && ventanas.Abierta(IdVentana::Form2) == nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    std::vector<int> cortes;
    for (int i = 1; i < argc; ++i)
        cortes.push_back(std::atoi(argv[i]));
    if (cortes.empty())
        cortes = {10, 200};

    QTemporaryDir programa;
    QTemporaryDir trabajo;
    if (!programa.isValid() || !trabajo.isValid() || !copiarEntregados(programa.path())) {
        std::fprintf(stderr, "sesion_dupliko: cannot prepare the program folder\n");
        return 1;
    }
    // The board looks for pictures in the working folder first: an empty one.
    QDir::setCurrent(trabajo.path());
    AvisosReales avisos;
    SinEspera espera;
    AzarReal azar;
    SalidaReal salida;
    Contexto contexto{Module1{}, avisos, espera, azar, salida, programa.path()};
    Ventanas ventanas(contexto, CrearFormulario);
    if (!llegarALasParejas(ventanas)) {
        std::fprintf(stderr, "sesion_dupliko: never reached the pair count window\n");
        return 1;
    }
    int repartos = 0;
    Memoria primera{};
    for (const int corte : cortes) {
        for (; repartos < corte; ++repartos) {
            if (!jugarReparto(ventanas, repartos % 4)) {
                std::fprintf(stderr, "sesion_dupliko: deal %d did not end as played\n",
                             repartos + 1);
                return 1;
            }
        }
        const Memoria m = medir();
        if (repartos == cortes.front())
            primera = m;
        std::printf("Dupliko tras %3d repartos: residente %7.2f MB, montón vivo %6.2f MB\n",
                    repartos, m.residenteMB, m.montonMB);
        std::fflush(stdout);
    }
    const Memoria ultima = medir();
    std::printf("Dupliko de %d a %d repartos: residente %+.2f MB, montón vivo %+.2f MB\n",
                cortes.front(), repartos, ultima.residenteMB - primera.residenteMB,
                ultima.montonMB - primera.montonMB);
    return 0;
}
