#pragma once
// Kelvo's time stop: frames 1 to 73 hold the opponent (the owner
// root's `timeHalted`, `fd` to the release and `shiting` to frame 74), frame 73 releases
// it and opens the owner's ultimate when the opponent stands or guards. It bans none of
// the owner's slots, opens nothing at its end and leaves a super-move screen the held
// opponent runs to the opponent's own scripts.
#include "TimeStopClip.h"

namespace twoFormStopFighter {

struct KelvoTimeStop : kit::TimeStopClip {
    RT_CLASS("twoFormStopFighter::KelvoTimeStop")
    KelvoTimeStop();
};

}  // namespace twoFormStopFighter
