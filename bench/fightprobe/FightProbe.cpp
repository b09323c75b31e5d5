// One fight of the roster benchmark (tests/support/RosterFight.h) in a process of its
// own, so that its peak memory is its own:
//
//   qarn_fight_probe INDEX [DIGESTS [undrawn]]
//   qarn_fight_probe INDEX --frames FRAMES
//
// pinned to the core it starts on, it loads the fight and plays it to its end, each frame
// (the fight's step and drawing the stage) timed in the thread's processor time. Prints
//   <name> frames <n> p50 <ms> p99 <ms> max <ms> over <frames over 16.7 ms> load <ms>
//   peak <kB> after <kB> digest <hex>
// where load is the processor time of loading and starting the fight and drawing it once (the
// game's start-up and the loading screen's work done before it; in the app, the frame that
// builds the fight ends by drawing it), after the memory still resident once the fight is
// left for the title, and digest sums up
// the fight's state frame by frame (the same in every run of a deterministic fight).
// With DIGESTS, each frame's digest is written there, a line a frame, to find the first
// frame two runs part at; with `undrawn` too, the stage is not drawn (a fight plays the same
// drawn or not). With --frames, each frame's costs are written to FRAMES, a line a frame:
//   <frame> <ms> <step ms> <rasterised> <rasterised pixels> <tinted> <resampled>
//   <groups drawn> <tint bytes> <drawing bytes> <resident kB>
// (the renderer's counts of that frame, its held bytes and the process's resident size after
// it), to tell what makes a heavy frame by counts that do not vary between runs.
// Exits 2 when the fight could not be set up.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "FrameFigures.h"
#include "data/EffectModel.h"
#include "rt/Renderer.h"
#include "support/StartedGame.h"
#include "support/RosterFight.h"

namespace {

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, pages = 0;
    statm >> size >> pages;
    return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int index = argc >= 2 ? std::atoi(argv[1]) : -1;
    const bool costs = argc == 4 && std::string(argv[2]) == "--frames";
    const bool drawn = !(argc == 4 && std::string(argv[3]) == "undrawn");
    if (argc < 2 || (argc == 4 && drawn && !costs) || argc > 4 || index < 0 ||
        index >= testsupport::kRosterFightCount) {
        std::fprintf(stderr, "usage: qarn_fight_probe 0..%d [DIGESTS [undrawn]] | --frames FRAMES\n",
                     testsupport::kRosterFightCount - 1);
        return 2;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
    std::FILE* digests = argc >= 3 && !costs ? std::fopen(argv[2], "w") : nullptr;
    std::FILE* frames = costs ? std::fopen(argv[3], "w") : nullptr;
    if ((argc >= 3 && !costs && !digests) || (costs && !frames)) {
        std::fprintf(stderr, "%s: cannot be written\n", costs ? argv[3] : argv[2]);
        return 2;
    }

    const auto& pairing = testsupport::kRosterFights[index];
    auto& app = testsupport::headlessApp();
    // The game started, and the fight effects drawn as its loading screen draws them, a
    // frame at a time before the fight is built.
    testsupport::startedGame(app);
    while (qarn::EffectModel::I()->drawAhead()) {
    }
    auto& renderer = app.runtime().service<rt::Renderer>();
    const double loadStart = threadMs();
    auto* fight = new testsupport::RosterFight(pairing);
    if (drawn && fight->ready()) renderer.renderStage();
    const double loadMs = threadMs() - loadStart;
    if (!fight->ready()) {
        std::fprintf(stderr, "%s: the fight could not be set up: %s\n", pairing.name, fight->error().c_str());
        std::fflush(stderr);
        std::_Exit(2);
    }
    std::vector<double> times;
    uint64_t digest = 1469598103934665603ull;
    while (!fight->over()) {
        fight->beforeFrame();
        const double t0 = threadMs();
        app.step();
        const double stepMs = threadMs() - t0;
        const rt::RenderStats before = renderer.stats();
        if (drawn) renderer.renderStage();
        times.push_back(threadMs() - t0);
        digest = fight->digest(digest);
        if (digests) std::fprintf(digests, "%d %016" PRIx64 "\n", fight->frames(), digest);
        if (frames) {
            const rt::RenderStats& after = renderer.stats();
            std::fprintf(frames, "%d %.3f %.3f %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64
                         " %" PRIu64 " %ld\n",
                         fight->frames(), times.back(), stepMs, after.rasterised - before.rasterised,
                         after.rasterisedPixels - before.rasterisedPixels, after.tinted - before.tinted,
                         after.resampled - before.resampled, after.groupsDrawn - before.groupsDrawn, after.tintBytes,
                         after.drawingBytes, residentKb());
        }
    }
    if (digests) std::fclose(digests);
    if (frames) std::fclose(frames);
    const auto over = bench::framesOverBudget(times);
    const long peak = peakKb();
    // The fight left for the title, as the game leaves it: what stays resident after it.
    delete fight;
    app.step(3);
    if (drawn) renderer.renderStage();
    std::printf("%s frames %zu p50 %.3f p99 %.3f max %.3f over %td load %.1f peak %ld after %ld digest %016" PRIx64 "\n",
                pairing.name, times.size(), bench::percentile(times, 0.5), bench::percentile(times, 0.99),
                times.empty() ? 0 : *std::max_element(times.begin(), times.end()), over, loadMs, peak, residentKb(),
                digest);
    std::fflush(stdout);
    // The fight is measured to its last frame: leave without tearing the engine down.
    std::_Exit(0);
}
