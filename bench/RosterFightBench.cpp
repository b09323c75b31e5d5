// The roster's heaviest fights frame by frame (tests/support/RosterFight.h): each
// iteration runs one fight in a process of its own (fightprobe/FightProbe.cpp), on one
// core, timing every frame's step and drawing in processor time. Reported per fight, the best of the runs
// for each figure: the median, 99th percentile and worst frame in milliseconds, the share
// of frames over a 60 fps frame, the fight's load in processor time, its peak memory and
// the memory still resident once it is left for the title (`after_MB`).
// Each run also checks that the fight played as in the first (its state digest).
// A deterministic fight does the same work in a frame every run, and what another process
// takes from the core only adds to it; so the same figures are also given over each
// frame's best run (`best_frame_*`), which a busy host moves far less.
// Each fight's label names the goal its figures are held to (a phone's core is two to three
// times slower than one here): p99 and worst frame over each frame's best run, peak memory
// and load; `meets_goal` is 1 when all four hold.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FrameFigures.h"
#include "support/RosterFight.h"

namespace {

struct Figures {
    long frames = 0, over = 0, peakKb = 0, afterKb = 0;
    double p50 = 0, p99 = 0, max = 0, loadMs = 0;
    unsigned long long digest = 0;
};

// Each frame's time from the probe's frame costs (its second column), by frame; false
// when the file cannot be read or holds none.
bool frameTimes(const std::filesystem::path& file, std::vector<double>& ms) {
    std::ifstream in(file);
    ms.clear();
    for (std::string line; std::getline(in, line);) {
        long frame = 0;
        double t = 0;
        if (std::sscanf(line.c_str(), "%ld %lf", &frame, &t) != 2 || frame != static_cast<long>(ms.size()) + 1)
            return false;
        ms.push_back(t);
    }
    return !ms.empty();
}

bool parse(const std::string& out, Figures& f) {
    const auto at = out.find(" frames ");
    return at != std::string::npos &&
           std::sscanf(out.c_str() + at, " frames %ld p50 %lf p99 %lf max %lf over %ld load %lf peak %ld after %ld digest %llx",
                       &f.frames, &f.p50, &f.p99, &f.max, &f.over, &f.loadMs, &f.peakKb, &f.afterKb, &f.digest) == 9;
}

// The goal of every fight, in processor time on one core here.
constexpr double kGoalP99Ms = 4, kGoalMaxMs = 8.3, kGoalPeakMb = 100, kGoalLoadMs = 100;

void BM_RosterFight(benchmark::State& state) {
    const auto& pairing = testsupport::kRosterFights[state.range(0)];
    char label[160];
    std::snprintf(label, sizeof label, "%s (goal: p99 <= %g ms, worst <= %g ms, peak <= %g MB, load <= %g ms)",
                  pairing.name, kGoalP99Ms, kGoalMaxMs, kGoalPeakMb, kGoalLoadMs);
    state.SetLabel(label);
    constexpr double inf = std::numeric_limits<double>::infinity();
    double p50 = inf, p99 = inf, max = inf, load = inf, peak = inf, after = inf, overShare = inf, frames = 0;
    bool first = true;
    unsigned long long digest = 0;
    const auto costs = std::filesystem::temp_directory_path() /
                       ("qarn-roster-fight-" + std::to_string(::getpid()) + "-" + std::to_string(state.range(0)));
    std::vector<double> best, ms;
    for (auto _ : state) {
        const auto run =
            bench::runChild(QARN_FIGHT_PROBE, {std::to_string(state.range(0)), "--frames", costs.string()});
        Figures f;
        const bool played = run.succeeded() && parse(run.out, f) && frameTimes(costs, ms);
        std::filesystem::remove(costs);
        if (!played) return state.SkipWithError("the fight did not play");
        if (!first && f.digest != digest) return state.SkipWithError("the fight played differently in two runs");
        if (best.empty()) best = ms;
        for (size_t k = 0; k < best.size() && k < ms.size(); ++k) best[k] = std::min(best[k], ms[k]);
        first = false;
        digest = f.digest;
        frames = static_cast<double>(f.frames);
        p50 = std::min(p50, f.p50);
        p99 = std::min(p99, f.p99);
        max = std::min(max, f.max);
        load = std::min(load, f.loadMs);
        peak = std::min(peak, static_cast<double>(f.peakKb) / 1024);
        after = std::min(after, static_cast<double>(f.afterKb) / 1024);
        overShare = std::min(overShare, 100.0 * static_cast<double>(f.over) / std::max(1.0, frames));
    }
    state.counters["frames"] = frames;
    state.counters["p50_ms"] = p50;
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = max;
    state.counters["over_16ms_pct"] = overShare;
    state.counters["load_cpu_ms"] = load;
    state.counters["peak_MB"] = peak;
    state.counters["after_MB"] = after;
    const double bestP99 = bench::percentile(best, 0.99), bestMax = *std::max_element(best.begin(), best.end());
    state.counters["best_frame_p50_ms"] = bench::percentile(best, 0.5);
    state.counters["best_frame_p99_ms"] = bestP99;
    state.counters["best_frame_max_ms"] = bestMax;
    state.counters["best_frame_over_16ms_pct"] =
        100.0 * static_cast<double>(bench::framesOverBudget(best)) / static_cast<double>(best.size());
    state.counters["meets_goal"] =
        bestP99 <= kGoalP99Ms && bestMax <= kGoalMaxMs && peak <= kGoalPeakMb && load <= kGoalLoadMs;
}

}  // namespace

BENCHMARK(BM_RosterFight)->DenseRange(0, testsupport::kRosterFightCount - 1)->Unit(benchmark::kSecond)->Iterations(3);
