// Start-up to the title screen: each iteration runs the start-up program
// (startup/StartUpToTitle.cpp) as a process of its own, from its start to the first drawn
// frame of the title. Reported as milliseconds of wall-clock and processor time and as a
// fraction of half a second (wall-clock), with the frames it took and the peak memory.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "ChildProcess.h"

namespace {

void BM_StartUpToTitle(benchmark::State& state) {
    double wallMs = 0, cpuMs = 0, frames = 0, peakKb = 0;
    for (auto _ : state) {
        const auto run = bench::runChild(QARN_STARTUP_PROGRAM, {});
        if (!run.started) return state.SkipWithError("the start-up program could not be started");
        if (!run.succeeded()) return state.SkipWithError("the title screen did not come");
        wallMs += run.wallMs;
        cpuMs += run.cpuMs;
        long f = 0, kb = 0;
        if (std::sscanf(run.out.c_str(), "%ld frames, peak %ld kB", &f, &kb) == 2) frames += double(f), peakKb += double(kb);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["wall_ms"] = wallMs / runs;
    state.counters["cpu_ms"] = cpuMs / runs;
    state.counters["frames"] = frames / runs;
    state.counters["peak_MB"] = peakKb / runs / 1024;
    state.counters["startup_fraction"] = wallMs / runs / 500;
}

}  // namespace

BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond)->Iterations(5);
