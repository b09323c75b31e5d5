#pragma once
// The lock-step's frame driver: while a LAN match runs it decides once per display frame
// whether the engine's per-frame dispatcher runs the next fight frame, by asking the host
// or guest controller (renderGame) and setting GameRender::isRender to the answer. Its
// enter-frame listener comes after the dispatcher's, so the decision taken in one frame
// holds the dispatcher in the next. Starting it forces the fight to 30 fps and the classic
// key handling; dispose puts back the rate, the key input mode and a free dispatcher.
// One process-wide instance.
//
//   LockFrameLogic::I()->initServer();   // at the match start on the host
//   ...
//   LockFrameLogic::I()->dispose();      // at its end
#include <string_view>
#include <utility>

#include "rt/ByteArray.h"
#include "rt/Listener.h"
#include "rt/Stage.h"

namespace qarn {

class LockFrameLogic {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.ctrls::LockFrameLogic";

    static constexpr int MODE_SERVER = 1;
    static constexpr int MODE_CLIENT = 2;

    static LockFrameLogic* I();

    void initServer();
    void initClient();
    // Harmless when not started.
    void dispose();

    // 0 while not started.
    int mode() const { return mode_; }

    // Whether the fight screen is the current screen.
    static bool fightScreenCurrent();
    // The fight's snapshot (INPUT_SYNC) labelled `frame`: the round clock and both current
    // fighters' HP, super gauge and position; none off the fight screen or while the fighters
    // cannot act. The host sends it; the guest takes its own to tell whether it is in step.
    static rt::ByteArrayPtr snapshot(int frame);
    // A value as a snapshot holds it: truncated toward zero as a 32-bit integer.
    static int whole(double v);
    // A cached [host keys, guest keys] pair onto the two LAN devices; none keeps their keys.
    static void applyKeys(const std::pair<int, int>* keys);

    // Switches a match's host or guest logic on or off, resetting it when asked. Switched on
    // between two frames (a message, an engine event), it holds at once: the dispatcher's next
    // run waits for the logic's own next decision instead of running on the one taken before
    // the switch, which would let this side run a fight frame the other side never runs.
    template <class Logic>
    static void switchLogic(Logic* logic, bool enabled, bool reset) {
        if (!logic) return;
        logic->enabled = enabled;
        if (reset) logic->reset();
        if (enabled) holdNextFrame();
    }

private:
    LockFrameLogic() = default;
    static void holdNextFrame();
    void start(int mode);
    void onEnterFrame();

    int mode_ = 0;
    rt::StagePtr stage_;
    int savedFps_ = 0;
    int savedKeyInputMode_ = 0;
    rt::Listener onEnterFrame_ = [this] { onEnterFrame(); };
};

}  // namespace qarn
