// Batch mode on shipped levels, in process, as `resortera --headless --batch` runs it (content loaded
// once per batch, which the many jobs of a batch amortise):
//   BM_HeadlessLevelSecond  a shipped level played by its stored solution for the whole 24 s, no early
//                           stop; counter sim_s_per_s: simulated seconds per wall second (one core)
//   BM_BatchShot            evaluated one-shot jobs (a grid of aims and pulls, early stop on), jobs/s

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "carpeta_privada.h"

namespace {

namespace fs = std::filesystem;

std::string Solucion(const char* nombre) {
    return std::string(RESORTERA_SOURCE_DIR) + "/tests/e2e/soluciones/" + nombre;
}

// Runs the jobs once per iteration; returns false (and says why) when the batch failed.
bool Lote(benchmark::State& state, const std::string& jobs) {
    const bench::CarpetaPrivada carpeta;
    if (carpeta.Ruta().empty()) {
        state.SkipWithError("no private temporary folder");
        return false;
    }
    const fs::path& dir = carpeta.Ruta();
    const std::string in = (dir / "jobs.jsonl").string();
    std::ofstream(in) << jobs;
    app::Options o;
    o.headless = true;
    o.batchFile = in;
    o.resultsFile = (dir / "out.jsonl").string();
    o.dataDir = (dir / "datos").string();
    for (auto _ : state)
        if (app::Run(o) != 0) {
            state.SkipWithError("the batch failed");
            return false;
        }
    return true;
}

void BM_HeadlessLevelSecond(benchmark::State& state) {
    const int juego = static_cast<int>(state.range(0)), nivel = static_cast<int>(state.range(1));
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "juego%d_%03d.txt", juego, nivel);
    constexpr int kJobs = 10;
    constexpr double kSegundos = 24.0;
    std::string jobs;
    for (int i = 0; i < kJobs; ++i)
        jobs += "{\"game\":" + std::to_string(juego) + ",\"level\":" + std::to_string(nivel) +
                ",\"script\":\"" + Solucion(nombre) + "\",\"early\":false,\"seconds\":24}\n";
    if (!Lote(state, jobs)) return;
    state.counters["sim_s_per_s"] = benchmark::Counter(
        kJobs * kSegundos * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessLevelSecond)->Args({1, 0})->Args({1, 11})->Args({2, 3})->Unit(benchmark::kMillisecond);

void BM_BatchShot(benchmark::State& state) {
    const int juego = static_cast<int>(state.range(0)), nivel = static_cast<int>(state.range(1));
    std::string jobs;
    int n = 0;
    for (int a = 0; a <= 65; a += 5)
        for (int p = 0; p < 8; ++p, ++n)
            jobs += "{\"game\":" + std::to_string(juego) + ",\"level\":" + std::to_string(nivel) +
                    ",\"hondaLevel\":1,\"shots\":[{\"t\":2.0,\"angle\":" + std::to_string(a) +
                    ",\"pull\":" + std::to_string(1.9 + 0.1 * p) + "}]}\n";
    if (!Lote(state, jobs)) return;
    state.SetItemsProcessed(static_cast<int64_t>(n) * state.iterations());
}
BENCHMARK(BM_BatchShot)->Args({1, 0})->Args({1, 5})->Args({1, 11})->Unit(benchmark::kMillisecond);

}  // namespace
