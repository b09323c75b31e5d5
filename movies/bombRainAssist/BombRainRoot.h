#pragma once
// A sky marshal who silences the field, signals her squadron and has a big bomb and
// thirty-nine small ones rained over the ground before her caller for some seven seconds,
// the squadron's shadow and then the ringing of the blasts laid over the whole game. She
// stays on watch for the rest of her long call, and until its frame 1176 her caller's
// assist gauge is held at 99 on every stage frame (`cd`), so that she cannot be called
// again before.
#include "AssistRoot.h"
#include "ScreenCalls.h"
#include "Watch.h"

namespace bombRain {

struct BombRainRoot : kit::AssistRoot {
    RT_CLASS("bombRainAssist::BombRainRoot")
    BombRainRoot();

    // The hold: the gauge value and its last frame.
    static constexpr double heldGauge = 99;
    static constexpr int holdEnds = 1176;

private:
    // Sets the caller's gauge to 99; nothing once the assist (or its caller) has left.
    void holdGauge();

    kit::Watch cd{*this, [this] { holdGauge(); }};
    kit::ScreenCalls screen{*this, ctrl.ownerMachine};
};

}  // namespace bombRain
