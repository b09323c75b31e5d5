// Whole fight frames as the game runs them (BusyFight.h): one frame is the stage's frame
// (input, fight logic, effects, camera, HUD) plus drawing the stage at 800 x 600.
// BM_FullFightFrame is the busy fight; BM_HeaviestFightFrame adds what the heaviest
// content shows at once (after-image trails, an armour glow, a full-screen cut-in, a time
// stop's picture of the stage, the sparks, shakes and shines of hits). Both report
// milliseconds per frame and the fraction of a 60 fps frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BusyFight.h"
#include "rt/Renderer.h"

namespace {

void runFight(benchmark::State& state, bool heavy) {
    auto& fight = bench::busyFight();
    if (!fight.ready()) {
        state.SkipWithError("the fight could not be set up");
        return;
    }
    fight.heavy(heavy);
    auto& app = testsupport::headlessApp();
    auto& renderer = app.runtime().service<rt::Renderer>();
    double totalMs = 0;
    double bullets = 0, assists = 0, effects = 0;
    for (auto _ : state) {
        fight.keepBusy();
        const auto t0 = std::chrono::steady_clock::now();
        app.step();
        benchmark::DoNotOptimize(renderer.renderStage().pixels);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        bullets += static_cast<double>(fight.bullets());
        assists += static_cast<double>(fight.assists());
        effects += static_cast<double>(qarn::EffectCtrl::I()->runningViews().size());
    }
    fight.heavy(false);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["bullets"] = bullets / frames;
    state.counters["assists"] = assists / frames;
    state.counters["effects"] = effects / frames;
    const double perFrame = totalMs / frames;
    state.counters["ms_per_frame"] = perFrame;
    state.counters["frame_fraction"] = perFrame / (1000.0 / 60);
}

void BM_FullFightFrame(benchmark::State& state) { runFight(state, false); }
void BM_HeaviestFightFrame(benchmark::State& state) { runFight(state, true); }

}  // namespace

BENCHMARK(BM_FullFightFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaviestFightFrame)->Unit(benchmark::kMillisecond);
