// The time the window's thread spends turning a card: a card's picture pane,
// given its picture while face down as the deal does (untimed), is shown and
// painted (timed). Each picture is one benchmark:
// - the crafted pictures the structure check refuses (a frame far larger than
//   its header, twenty frames of the largest size, a stream cut in half):
//   goal under 50 ms, the pane shows its substitute text;
// - the largest pictures allowed, 2048 x 2048 pixels: one colour (long LZW
//   runs) and sixteen colours with no two neighbours alike (one LZW code per
//   pixel, the slowest to decode): goal under 100 ms;
// - a delivered card, for scale.
// The pane is the size of a card of a 12-pair board on a 1920 x 1080 screen,
// on the offscreen platform. The label of each line gives its goal.

#include "Entregados.h"
#include "Gif.h"
#include "PanelDibujo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* carpeta = nullptr;

QString guardar(const QString& nombre, const QByteArray& bytes) {
    QString ruta = carpeta->filePath(nombre + QStringLiteral(".gif"));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size())
        qFatal("bench_vuelta: cannot write %s", qPrintable(ruta));
    return ruta;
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
    }
    estado.SetLabel(objetivo);
}

void Registrar(const QString& nombre, const QString& ruta, const char* objetivo) {
    benchmark::RegisterBenchmark(
        qPrintable(QStringLiteral("vuelta/") + nombre),
        [ruta, objetivo](benchmark::State& e) { Vuelta(e, ruta, objetivo); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temporal;
    carpeta = &temporal;

    for (const gif::Artificial& a : gif::Artificiales())
        Registrar(QString(a.nombre).replace(u' ', u'_'),
                  guardar(QString(a.nombre).replace(u' ', u'_'), a.bytes), "objetivo < 50 ms");
    Registrar(QStringLiteral("mayor_permitido_liso"),
              guardar(QStringLiteral("liso"), gif::Liso(MaxLadoGif, MaxLadoGif, Qt::darkCyan)),
              "objetivo < 100 ms");
    Registrar(QStringLiteral("mayor_permitido_16_colores"),
              guardar(QStringLiteral("ruidoso"), gif::Ruidoso(MaxLadoGif)), "objetivo < 100 ms");
    const QString carta =
        QDir(QStringLiteral(DUPLIKO_DIBUJOS)).filePath(QStringLiteral("cartas/12.gif"));
    Registrar(QStringLiteral("carta_entregada_12"), carta, "para comparar");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
