// The start-up that BM_StartUpToTitle times, in a process of its own: the game started as
// its executable starts it (the phone layer's entry object on an 800 x 600 stage, no sound
// device), frames run back to back and each drawn as a window draws it, until the first
// frame of the title screen is drawn. Prints the frames it took and the peak memory;
// exits 1 when the title did not come within the frame limit.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/MainGame.h"
#include "mob/launch.h"
#include "rt/File.h"
#include "rt/HeadlessBackend.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"
#include "state/MenuState.h"

namespace {

// The process's own peak memory (the getrusage figure would take over the peak of the
// program that started this one).
long peakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    rt::File::setAppFolder(QARN_APP_DIR);
    rt::Runtime runtime({.width = 800, .height = 600, .frameRate = 30});
    rt::HeadlessBackend headless(runtime);
    auto entry = rt::make<qarn::launch>();
    runtime.stage()->addChild(entry);
    auto& renderer = runtime.service<rt::Renderer>();
    constexpr int kFrameLimit = 3000;
    for (int frame = 1; frame <= kFrameLimit; ++frame) {
        headless.step();
        renderer.renderStage();
        auto game = entry->mainGame();
        if (game && game->stageCtrl() && game->stageCtrl()->currentStageAs<qarn::MenuState>()) {
            std::printf("%d frames, peak %ld kB\n", frame, peakKb());
            std::fflush(stdout);
            // The time asked for ends at the title: the teardown is not part of it.
            std::_Exit(0);
        }
    }
    std::fprintf(stderr, "no title screen after %d frames\n", kFrameLimit);
    std::_Exit(1);
}
