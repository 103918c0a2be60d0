// Times the deal of a 12-pair board as a player starts it, with the real
// windows and picture panes: from the click on "12 PAREJAS" to the board
// shown and painted; then the turn of the first card, from the click on it to
// its picture painted (decoded off the window's thread); then the growth of
// resident memory once the cards are turned, pair after pair, until all but
// the last one (which would end the game) are face up. Each round builds the windows afresh over a
// program folder holding the pictures of CARPETA and goes from the splash window to the pairs
// window by its buttons, untimed.
//
//   bench_reparto CARPETA [RONDAS]      (default 10 rounds)
//
// CARPETA holds cartas/1.gif .. 49.gif, nombres.txt and pensar.gif, as
// dupliko/pictures does. Prints one line, times in ms, space separated:
//   <deal of each round> ; <turn of each round> ; <peak resident kB of the process>
//   ; <resident kB gained by turning the cards, in the first round>
// Draws are repeatable, so every run deals the same cards.

#include "Entregados.h"
#include "Form2.h"
#include "Formularios.h"
#include "PanelDibujo.h"
#include "Ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class AvisosBench : public Avisos {
public:
    void Mostrar(const QString& titulo, const QString& texto) override {
        std::fprintf(stderr, "bench_reparto: aviso \"%s\": %s\n", qPrintable(titulo),
                     qPrintable(texto));
        std::exit(1);
    }
};

class EsperaBench : public Espera {
public:
    void Esperar(double) override {}
};

class AzarBench : public Azar {
public:
    void Sembrar() override { generador_.seed(7); }
    double Siguiente() override {
        return std::generate_canonical<double, 32>(generador_) * 0.999999;
    }

private:
    std::mt19937 generador_{7};
};

class SalidaBench : public Salida {
public:
    void Terminar() override {}
};

[[noreturn]] void fallar(const char* que) {
    std::fprintf(stderr, "bench_reparto: %s\n", que);
    std::exit(1);
}

void copiar(const QString& origen, const QString& destino) {
    if (!QFile::copy(origen, destino))
        fallar(qPrintable(QStringLiteral("no puedo copiar ") + origen));
}

// The program folder as the pairs window leaves it: the cards and their
// names in "graficos", the splash picture beside them.
void prepararCarpeta(const QString& dibujos, const QString& programa) {
    const QDir origen(dibujos);
    QDir(programa).mkdir(CarpetaGraficos);
    const QDir graficos(RutaGraficos(programa));
    if (!CopiarCartas(origen, graficos))
        fallar("no puedo copiar las cartas");
    copiar(origen.filePath(QStringLiteral("nombres.txt")),
           graficos.filePath(QStringLiteral("nombres.txt")));
    copiar(origen.filePath(QStringLiteral("pensar.gif")),
           QDir(programa).filePath(QStringLiteral("pensar.gif")));
}

void pulsar(Ventana* ventana, const QString& nombre) {
    auto* boton = ventana ? ventana->findChild<QAbstractButton*>(nombre) : nullptr;
    if (boton == nullptr || !boton->isVisible())
        fallar(qPrintable(QStringLiteral("no veo el botón ") + nombre));
    boton->click();
}

// Notes the first paint of a widget that buscado accepts.
class VigiaPintado : public QObject {
public:
    std::function<bool(QWidget*)> buscado;
    bool pintado = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && buscado && objeto->isWidgetType() &&
            buscado(static_cast<QWidget*>(objeto)))
            pintado = true;
        return false;
    }
};

// Milliseconds from accion until a widget that buscado accepts is painted.
template <typename Accion>
double cronometrar(Accion accion, std::function<bool(QWidget*)> buscado) {
    VigiaPintado vigia;
    vigia.buscado = std::move(buscado);
    qApp->installEventFilter(&vigia);
    QElapsedTimer reloj;
    reloj.start();
    accion();
    while (!vigia.pintado) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (reloj.elapsed() > 30000)
            fallar("nada se pintó");
    }
    const double ms = static_cast<double>(reloj.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&vigia);
    return ms;
}

void clicIzquierdo(QWidget* control) {
    const QPointF punto(2, 2);
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent evento(tipo, punto, control->mapToGlobal(punto), Qt::LeftButton,
                           tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(control, &evento);
    }
}

struct Tiempos {
    double reparto;
    double vuelta;
    double memoriaKb; // resident memory gained by turning the cards
};

double ResidenteKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        fallar("no puedo leer /proc/self/statm");
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

PanelDibujo* Panel(QWidget* tablero, int carta) {
    auto* panel = tablero->findChild<PanelDibujo*>(QStringLiteral("WebBrowser1_%1").arg(carta));
    if (panel == nullptr)
        fallar("no veo un dibujo");
    return panel;
}

// Turns the cards pair by pair from the one already face up, leaving the last
// card down; returns once every face-up card shows its picture.
double VolverCartas(Form2* tablero) {
    const double antes = ResidenteKb();
    const Tablero& juego = tablero->TableroDeJuego();
    const int parejas = juego.NumParejas();
    // The partner of card 0 first, as card 0 waits for its second card; then
    // the other pairs; the very last card stays down.
    std::vector<int> orden;
    for (int k = 0; k < parejas; ++k) {
        const auto& fila = juego.Parejas()[std::size_t(k)];
        if (fila[0] == 0 || fila[1] == 0)
            orden.insert(orden.begin(), fila[0] == 0 ? fila[1] : fila[0]);
        else
            orden.insert(orden.end(), {fila[0], fila[1]});
    }
    orden.pop_back();
    for (int c : orden)
        clicIzquierdo(tablero->findChild<QWidget*>(QStringLiteral("Frame1_%1").arg(c)));
    const QDeadlineTimer hasta(30000);
    const auto faltan = [&] {
        for (int c = 0; c < 2 * parejas; ++c)
            if (Panel(tablero, c)->isVisible() && !Panel(tablero, c)->TieneDibujo())
                return true;
        return false;
    };
    while (faltan() && !hasta.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return ResidenteKb() - antes;
}

// One round: the deal and the turn of the first card.
Tiempos ronda(Contexto& contexto) {
    contexto.modulo = Module1{};
    Ventanas ventanas(contexto, CrearFormulario);
    ventanas.Show(IdVentana::Form5);
    pulsar(ventanas.Abierta(IdVentana::Form5), QStringLiteral("Command1"));
    Ventana* jugadores = ventanas.Abierta(IdVentana::Form3);
    pulsar(jugadores, QStringLiteral("Command1_0"));
    jugadores->findChild<QLineEdit*>(QStringLiteral("Text1_0"))->setText(QStringLiteral("Ana"));
    pulsar(jugadores, QStringLiteral("Command2"));
    Ventana* parejas = ventanas.Abierta(IdVentana::Form1);
    QCoreApplication::processEvents();

    Tiempos t{};
    t.reparto = cronometrar([&] { pulsar(parejas, QStringLiteral("Command1_3")); },
                            [&](QWidget* w) {
                                QWidget* tablero = ventanas.Abierta(IdVentana::Form2);
                                return tablero != nullptr && w->window() == tablero;
                            });
    QWidget* tablero = ventanas.Abierta(IdVentana::Form2);
    if (tablero == nullptr || !tablero->isVisible())
        fallar("no se abrió el tablero");
    QCoreApplication::processEvents();
    auto* carta = tablero->findChild<QWidget*>(QStringLiteral("Frame1_0"));
    auto* dibujo = tablero->findChild<QWidget*>(QStringLiteral("WebBrowser1_0"));
    if (carta == nullptr || dibujo == nullptr)
        fallar("no veo la primera carta");
    auto* panel = static_cast<PanelDibujo*>(dibujo);
    t.vuelta = cronometrar([&] { clicIzquierdo(carta); },
                           [panel](QWidget* w) { return w == panel && panel->TieneDibujo(); });
    t.memoriaKb = VolverCartas(static_cast<Form2*>(tablero));
    return t;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() < 2)
        fallar("uso: bench_reparto CARPETA [RONDAS]");
    const int rondas = argumentos.size() > 2 ? argumentos[2].toInt() : 10;
    if (rondas < 1)
        fallar("RONDAS debe ser 1 o más");

    QTemporaryDir programa;
    if (!programa.isValid())
        fallar("no hay carpeta temporal");
    prepararCarpeta(argumentos[1], programa.path());
    QDir::setCurrent(programa.path());

    AvisosBench avisos;
    EsperaBench espera;
    AzarBench azar;
    SalidaBench salida;
    Contexto contexto{Module1{}, avisos, espera, azar, salida, programa.path()};
    QList<Tiempos> tiempos;
    for (int i = 0; i < rondas; ++i) {
        tiempos.append(ronda(contexto));
        // Closed windows go once their handlers are done; let them go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const Tiempos& t : tiempos)
        std::printf("%.2f ", t.reparto);
    std::printf(";");
    for (const Tiempos& t : tiempos)
        std::printf(" %.2f", t.vuelta);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf(" ; %ld ; %.0f\n", uso.ru_maxrss, tiempos.first().memoriaKb);
    return 0;
}
