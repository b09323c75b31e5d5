// The roster's heaviest fights frame by frame (tests/support/RosterFight.h): each
// iteration runs one fight in a process of its own (fightprobe/FightProbe.cpp), on one
// core, timing every frame's step and drawing in processor time. Reported per fight, the best of the runs
// for each figure: the median, 99th percentile and worst frame in milliseconds, the share
// of frames over a 60 fps frame, the fight's load in processor time and its peak memory.
// Each run also checks that the fight played as in the first (its state digest).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "ChildProcess.h"
#include "support/RosterFight.h"

namespace {

struct Figures {
    long frames = 0, over = 0, peakKb = 0;
    double p50 = 0, p99 = 0, max = 0, loadMs = 0;
    unsigned long long digest = 0;
};

bool parse(const std::string& out, Figures& f) {
    const auto at = out.find(" frames ");
    return at != std::string::npos &&
           std::sscanf(out.c_str() + at, " frames %ld p50 %lf p99 %lf max %lf over %ld load %lf peak %ld digest %llx",
                       &f.frames, &f.p50, &f.p99, &f.max, &f.over, &f.loadMs, &f.peakKb, &f.digest) == 8;
}

void BM_RosterFight(benchmark::State& state) {
    const auto& pairing = testsupport::kRosterFights[state.range(0)];
    state.SetLabel(pairing.name);
    constexpr double inf = std::numeric_limits<double>::infinity();
    double p50 = inf, p99 = inf, max = inf, load = inf, peak = inf, overShare = inf, frames = 0;
    bool first = true;
    unsigned long long digest = 0;
    for (auto _ : state) {
        const auto run = bench::runChild(QARN_FIGHT_PROBE, {std::to_string(state.range(0))});
        Figures f;
        if (!run.succeeded() || !parse(run.out, f)) return state.SkipWithError("the fight did not play");
        if (!first && f.digest != digest) return state.SkipWithError("the fight played differently in two runs");
        first = false;
        digest = f.digest;
        frames = static_cast<double>(f.frames);
        p50 = std::min(p50, f.p50);
        p99 = std::min(p99, f.p99);
        max = std::min(max, f.max);
        load = std::min(load, f.loadMs);
        peak = std::min(peak, static_cast<double>(f.peakKb) / 1024);
        overShare = std::min(overShare, 100.0 * static_cast<double>(f.over) / std::max(1.0, frames));
    }
    state.counters["frames"] = frames;
    state.counters["p50_ms"] = p50;
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = max;
    state.counters["over_16ms_pct"] = overShare;
    state.counters["load_cpu_ms"] = load;
    state.counters["peak_MB"] = peak;
}

}  // namespace

BENCHMARK(BM_RosterFight)->DenseRange(0, testsupport::kRosterFightCount - 1)->Unit(benchmark::kSecond)->Iterations(3);
