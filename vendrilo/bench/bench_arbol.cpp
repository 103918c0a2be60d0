// One machine move at each level (build the tree, choose, destroy it),
// measured beside a plain recursive minimax over the same rules that
// allocates nothing. After the runs the program prints, for every position
// and level, how many times slower the tree is than the plain search.

#include "Uarboltolvara.h"
#include "minimax_plano.h"
#include "posiciones.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

const TTablero& Apertura() {
    static const TTablero t(0);
    return t;
}

// Seeds in all twelve pits, a few captured, the machine to move.
const TTablero& MedioJuego() {
    static const TTablero t = posiciones::Posicion({3, 5, 1, 6, 2, 4, 7, 1, 3, 2, 5, 1}, 4, 4, 0);
    return t;
}

const TTablero& PosicionDe(std::int64_t indice) {
    return indice == 0 ? Apertura() : MedioJuego();
}

void JugadaArbol(benchmark::State& state) {
    const TTablero& t = PosicionDe(state.range(0));
    const auto nivel = static_cast<std::uint8_t>(state.range(1));
    for ([[maybe_unused]] auto _ : state) {
        const TArbol raiz(t, nivel);
        benchmark::DoNotOptimize(raiz.MejorJugada());
    }
}

void JugadaMinimaxPlano(benchmark::State& state) {
    const TTablero& t = PosicionDe(state.range(0));
    const int nivel = static_cast<int>(state.range(1));
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(minimax_plano::Mejor(t, nivel));
    }
}

void Casos(benchmark::internal::Benchmark* b) {
    b->ArgNames({"posicion", "nivel"});
    for (int posicion : {0, 1}) {
        for (int nivel = 1; nivel <= 4; ++nivel) {
            b->Args({posicion, nivel});
        }
    }
}

BENCHMARK(JugadaArbol)->Apply(Casos);
BENCHMARK(JugadaMinimaxPlano)->Apply(Casos);

// Console output as usual, and the best time per iteration of every case
// kept by its arguments, so that the two searches can be compared at the end
// (with --benchmark_repetitions the fastest repetition counts: it is the one
// least disturbed by the rest of the machine; scripts/run-benchmarks also
// interleaves the repetitions at random).
class ReporteConCociente : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) {
                continue;
            }
            const std::string nombre = run.benchmark_name();
            const auto barra = nombre.find('/');
            const std::string funcion = nombre.substr(0, barra);
            const std::string args = nombre.substr(barra);
            const double ns = run.real_accumulated_time * 1e9 / double(run.iterations);
            auto& tiempos = funcion == "JugadaArbol" ? arbol_ : plano_;
            const auto previo = tiempos.find(args);
            if (previo == tiempos.end() || ns < previo->second) {
                tiempos[args] = ns;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nTree move / plain minimax, same position and level:\n");
        for (const auto& [args, ns] : arbol_) {
            const auto plano = plano_.find(args);
            if (plano != plano_.end() && plano->second > 0) {
                std::printf("  %-24s tree %10.0f ns   plain %10.0f ns   ratio %.2fx\n",
                            args.c_str(), ns, plano->second, ns / plano->second);
            }
        }
    }

private:
    std::map<std::string, double> arbol_;
    std::map<std::string, double> plano_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ReporteConCociente reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    return 0;
}
