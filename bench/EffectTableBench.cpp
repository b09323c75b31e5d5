// Building the effect table at start-up: every record of the shipped effect library drawn
// frame by frame into its pictures. Reports ms per build.
#include <benchmark/benchmark.h>

#include <chrono>

#include "data/EffectModel.h"
#include "rt/File.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"

namespace {

void BM_EffectTableBuild(benchmark::State& state) {
    rt::File::setAppFolder(QARN_APP_DIR);
    rt::Runtime runtime;
    auto loader = rt::make<rt::MovieLoader>();
    loader->load("assets/effect.movie");
    for (int i = 0; i < 5 && !loader->movie() && loader->error().empty(); ++i) runtime.step();
    auto space = loader->space();
    if (!space) {
        state.SkipWithError("the effect library did not load");
        return;
    }
    loader->unloadAndStop();
    const qarn::EffectLibrary library = [space](const std::string& n) { return space->getDefinition(n)->newInstance(); };
    double totalMs = 0;
    for (auto _ : state) {
        auto table = rt::make<qarn::EffectModel>();
        auto start = std::chrono::steady_clock::now();
        table->initlize(library);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(table->effects().size());
    }
    state.counters["ms_per_build"] = totalMs / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_EffectTableBuild)->Unit(benchmark::kMillisecond)->Iterations(3);
