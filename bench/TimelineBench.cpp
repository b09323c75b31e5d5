// Stepping 200 scripted clips for 1,000 frames: once by the stage's playback, once by
// engine-style stepping (stopped clips moved with nextFrame). Reports ms per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "rt/MovieClip.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"

namespace {

constexpr int kClips = 200;
constexpr int kFrames = 1000;

struct BenchPart : rt::MovieClip {
    RT_CLASS("bench::Part")
    BenchPart() : MovieClip(2) {}
};

// A 60-frame action clip: a label every 10 frames, a script on every frame, a body box on
// every frame, a hit box on part of the span, and a loop back at the end.
struct BenchClip : rt::MovieClip {
    RT_CLASS("bench::Clip")
    BenchClip() : MovieClip(60) {
        for (int f = 1; f <= 60; f += 10) label(f, "act" + std::to_string(f / 10));
        for (int f = 1; f < 60; ++f) frame(f, [this] { set("counter", get("counter").toInt() + 1); });
        frame(60, [this] {
            if (currentLabel() == "act5") gotoAndPlay("act1");
        });
        place<BenchPart>(1, 60, "bdmn");
        place<BenchPart>(20, 40, "atm1");
    }
};

void report(benchmark::State& state, double totalMs) {
    state.counters["ms_per_frame"] = totalMs / (static_cast<double>(state.iterations()) * kFrames);
}

void BM_PlaybackOfScriptedClips(benchmark::State& state) {
    rt::Runtime runtime;
    for (int i = 0; i < kClips; ++i) runtime.stage()->addChild(rt::make<BenchClip>());
    double totalMs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        runtime.step(kFrames);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    report(state, totalMs);
}

void BM_EngineSteppedClips(benchmark::State& state) {
    rt::Runtime runtime;
    std::vector<std::shared_ptr<BenchClip>> clips;
    for (int i = 0; i < kClips; ++i) {
        clips.push_back(rt::make<BenchClip>());
        clips.back()->stop();
    }
    double totalMs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames; ++f)
            for (auto& c : clips) {
                if (c->currentFrame() == c->totalFrames())
                    c->gotoAndStop(1);
                else
                    c->nextFrame();
            }
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    report(state, totalMs);
}

}  // namespace

BENCHMARK(BM_PlaybackOfScriptedClips)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineSteppedClips)->Unit(benchmark::kMillisecond);
