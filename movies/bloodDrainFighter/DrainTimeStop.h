#pragma once
// The time stop (`VIII_28`, the character clip's child "TIMEHALTED"): the kit's stop, the
// opponent held on its frame in action state 13 while the root's `timeHalted` stands.
// Frame 2 starts it; a fighter that has drained blood (`xidaole`) goes on at once to the
// ten-second stretch ("10seconds", started again on frame 152), else it is released on
// frame 149. From frame 153 the ten-second stop keeps the owner's ultimate armed with
// "cbs" on every stage frame but while the clip shows it (`LDD`), until the clip leaves.
#include "TimeStopClip.h"
#include "Watch.h"

namespace bloodDrainFighter {

class DrainTimeStop : public kit::TimeStopClip {
public:
    RT_CLASS("bloodDrainFighter::DrainTimeStop")
    DrainTimeStop();

    static constexpr int totalFrames = 450;

private:
    void armUltimate();

    kit::Watch ldd_;
};

}  // namespace bloodDrainFighter
