// A long session through the real window and the real message boxes: level 1,
// a new game with F2, clicks on the user's pits with seeds at random until
// the game ends, every box answered with Enter once it is painted. Prints the resident memory and
// the live heap after 10 and after 200 games (or the counts given), so that growth over a session
// shows as the difference of the two lines.
//
//   sesion_tolvara [partidas...]     default: 10 200
#include "UAplicacionTolvara.h"
#include "UEntornoTolvara.h"
#include "UFormTolvara.h"
#include "URejillaTolvara.h"

#include <QApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

// The real boxes and the real wait, each box answered with Enter as soon as
// it is up; the wait is skipped (the delay stays off in this session anyway).
class TEntornoSesion : public TEntornoReal {
public:
    int Cajas = 0;

    void Mensaje(QWidget* padre, const QString& texto) override {
        ResponderAlAbrirse();
        TEntornoReal::Mensaje(padre, texto);
    }
    TRespuesta Confirmar(QWidget* padre, const QString& texto) override {
        ResponderAlAbrirse();
        return TEntornoReal::Confirmar(padre, texto);
    }
    void Esperar() override {}

private:
    void ResponderAlAbrirse() {
        ++Cajas;
        // Answered once it is up and painted, as a player answers it.
        QTimer::singleShot(0, [] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (caja == nullptr || !QTest::qWaitForWindowExposed(caja))
                return;
            QCoreApplication::processEvents();
            QTest::keyClick(caja, Qt::Key_Return);
        });
    }
};

struct TMemoria {
    double residenteMB;
    double montonMB;
};

TMemoria Medir() {
    long paginas = 0;
    long residentes = 0;
    std::ifstream("/proc/self/statm") >> paginas >> residentes;
    const struct mallinfo2 info = mallinfo2();
    constexpr double MB = 1024.0 * 1024.0;
    return {double(residentes) * double(sysconf(_SC_PAGESIZE)) / MB,
            double(info.uordblks + info.hblkhd) / MB};
}

// A pit of the user's drawn at random among those with seeds.
int CasillaAlAzar(const TTablero& tablero, QRandomGenerator& azar) {
    int col;
    do
        col = azar.bounded(TRejilla::Columnas);
    while (!tablero.TieneSemillas(col, 1));
    return col;
}

// One game from F2 to its end.
bool JugarPartida(TFormTolvara& form, QRandomGenerator& azar) {
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return false;
    QTest::keyClick(form.windowHandle(), Qt::Key_F2);
    if (!form.Vista().Tablero || form.Vista().Tablero->FinPartida())
        return false;
    while (form.Vista().Tablero && !form.Vista().Tablero->FinPartida()) {
        const int col = CasillaAlAzar(*form.Vista().Tablero, azar);
        auto* rejilla = form.findChild<TRejilla*>(QStringLiteral("SGTablero"));
        QTest::mouseClick(rejilla, Qt::LeftButton, {}, rejilla->RectCelda(col, 1).center());
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    TAplicacion aplicacion(argc, argv);
    std::vector<int> cortes;
    for (int i = 1; i < argc; ++i)
        cortes.push_back(std::atoi(argv[i]));
    if (cortes.empty())
        cortes = {10, 200};

    TEntornoSesion entorno;
    TFormTolvara form(&entorno);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "sesion_tolvara: the window never showed\n");
        return 1;
    }
    QTest::keyClick(form.windowHandle(), Qt::Key_F1, Qt::ControlModifier);
    QRandomGenerator azar(20261215);
    int jugadas = 0;
    TMemoria primera{};
    for (const int corte : cortes) {
        for (; jugadas < corte; ++jugadas) {
            if (!JugarPartida(form, azar)) {
                std::fprintf(stderr, "sesion_tolvara: game %d did not start\n", jugadas + 1);
                return 1;
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const TMemoria m = Medir();
        if (jugadas == cortes.front())
            primera = m;
        std::printf("Vendrilo tras %3d partidas (%5d cajas): residente %7.2f MB, montón vivo "
                    "%6.2f MB, hijos de la ventana %d\n",
                    jugadas, entorno.Cajas, m.residenteMB, m.montonMB,
                    int(form.findChildren<QObject*>().size()));
        std::fflush(stdout);
    }
    const TMemoria ultima = Medir();
    std::printf("Vendrilo de %d a %d partidas: residente %+.2f MB, montón vivo %+.2f MB\n",
                cortes.front(), jugadas, ultima.residenteMB - primera.residenteMB,
                ultima.montonMB - primera.montonMB);
    return form.Vista().Nivel == 1 ? 0 : 1;
}
