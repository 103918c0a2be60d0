// The window's thread while cards are turned. Two kinds of benchmark:
// - vuelta/<picture>: a card's picture pane, given its picture while face down
//   as the deal does (untimed), is shown and painted (timed): what a click
//   costs the window's thread before the picture arrives from the decoder;
// - parada/<picture>: 24 panes holding the picture, the cards of a 12-pair
//   board, turned one after another as a player would (the next click once
//   the picture is shown, or after 300 ms), while a timer on the window's
//   thread ticks every millisecond. Counters: parada_ms, the longest gap
//   between two ticks, the longest the window could not answer (goal at most
//   50 ms); memoria_MB, resident memory once all 24 are face up, over what
//   it was with the 24 dealt face down.
// The pictures: the crafted ones the structure check refuses (a frame far
// larger than its header, twenty frames of the largest size, a stream cut in
// half, the decompression bombs), a valid 8 x 8 picture padded to 16 MB
// (memory goal: +30 MB), the largest pictures allowed, 2048 x 2048 pixels, of
// one colour (long LZW runs) and of sixteen colours with no two neighbours
// alike (one LZW code per pixel, the slowest to decode), and a delivered card.
// The panes are the size of a card of a 12-pair board on a 1920 x 1080
// screen, on the offscreen platform.

#include "DecodificadorDibujo.h"
#include "Entregados.h"
#include "Gif.h"
#include "PanelDibujo.h"

#include "LecturaDibujo.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <unistd.h>

namespace {

QTemporaryDir* carpeta = nullptr;

QString guardar(const QString& nombre, const QByteArray& bytes) {
    QString ruta = carpeta->filePath(nombre + QStringLiteral(".gif"));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size())
        qFatal("bench_vuelta: cannot write %s", qPrintable(ruta));
    return ruta;
}

// Resident memory of the process, in bytes.
double Residente() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) : 0;
}

void EsperarMientras(const std::function<bool()>& condicion, int ms) {
    const QDeadlineTimer hasta(ms);
    while (condicion() && !hasta.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void Vuelta(benchmark::State& estado, const QString& ruta, const char* objetivo) {
    QWidget ventana;
    ventana.resize(400, 300);
    auto* panel = new PanelDibujo(&ventana);
    panel->setGeometry(10, 10, 318, 236);
    panel->FijarSustituto(QStringLiteral("7"));
    ventana.show();
    for ([[maybe_unused]] auto _ : estado) {
        estado.PauseTiming();
        panel->hide();
        panel->Navegar(ruta);
        estado.ResumeTiming();
        panel->show();
        panel->repaint();
        estado.PauseTiming();
        EsperarMientras([panel] { return panel->Decodificando() && !panel->TieneDibujo(); }, 300);
        estado.ResumeTiming();
    }
    estado.SetLabel(objetivo);
}

void Parada(benchmark::State& estado, const QString& ruta) {
    for ([[maybe_unused]] auto _ : estado) {
        QWidget ventana;
        ventana.resize(1920, 1080);
        std::vector<PanelDibujo*> paneles;
        for (int i = 0; i < 24; ++i) {
            auto* panel = new PanelDibujo(&ventana);
            panel->setGeometry((i % 6) * 320, (i / 6) * 250, 318, 236);
            panel->FijarSustituto(QString::number(i + 1));
            panel->hide();
            panel->Navegar(ruta);
            paneles.push_back(panel);
        }
        ventana.show();
        QCoreApplication::processEvents();
        const double antes = Residente();
        QElapsedTimer reloj;
        qint64 ultimo = 0;
        qint64 maximo = 0;
        QTimer tic;
        tic.setTimerType(Qt::PreciseTimer);
        tic.setInterval(1);
        QObject::connect(&tic, &QTimer::timeout, [&] {
            const qint64 ahora = reloj.nsecsElapsed();
            maximo = std::max(maximo, ahora - ultimo);
            ultimo = ahora;
        });
        reloj.start();
        tic.start();
        for (PanelDibujo* panel : paneles) {
            panel->show();
            panel->repaint();
            EsperarMientras([panel] { return panel->Decodificando() && !panel->TieneDibujo(); },
                            300);
        }
        tic.stop();
        DecodificadorDibujo::EsperarTareas();
        estado.counters["parada_ms"] = double(maximo) / 1e6;
        estado.counters["memoria_MB"] = (Residente() - antes) / (1024.0 * 1024.0);
    }
}

void Registrar(const QString& nombre, const QString& ruta, const char* objetivo) {
    benchmark::RegisterBenchmark(
        qPrintable(QStringLiteral("vuelta/") + nombre),
        [ruta, objetivo](benchmark::State& e) { Vuelta(e, ruta, objetivo); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(qPrintable(QStringLiteral("parada/") + nombre),
                                 [ruta](benchmark::State& e) { Parada(e, ruta); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temporal;
    carpeta = &temporal;

    for (const gif::Artificial& a : gif::Artificiales() + gif::Bombas())
        Registrar(QString(a.nombre).replace(u' ', u'_'),
                  guardar(QString(a.nombre).replace(u' ', u'_'), a.bytes), "objetivo < 50 ms");
    Registrar(QStringLiteral("8x8_acolchado_a_16_MB"),
              guardar(QStringLiteral("acolchado"), gif::Acolchado(8, MaxBytesDibujo)),
              "memoria < +30 MB");
    Registrar(QStringLiteral("mayor_permitido_liso"),
              guardar(QStringLiteral("liso"), gif::Liso(MaxLadoGif, MaxLadoGif, Qt::darkCyan)),
              "objetivo < 100 ms");
    Registrar(QStringLiteral("mayor_permitido_16_colores"),
              guardar(QStringLiteral("ruidoso"), gif::Ruidoso(MaxLadoGif)), "objetivo < 100 ms");
    const QString carta =
        QDir(QStringLiteral(DUPLIKO_DIBUJOS)).filePath(QStringLiteral("cartas/12.gif"));
    Registrar(QStringLiteral("carta_entregada_12"), carta, "para comparar");

    // Fonts and plugins load once, before anything is measured.
    {
        PanelDibujo panel;
        panel.FijarSustituto(QStringLiteral("7"));
        panel.Navegar(carta);
        panel.show();
        panel.repaint();
        EsperarMientras([&panel] { return panel.Decodificando(); }, 2000);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
