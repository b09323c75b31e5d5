#pragma once
// The clock-stop fighter's time stop (`shiting`, the character clip's child `st`): the
// kit's time-stop clip in its clock-hold form on this clip's own frames. It keeps the
// owner's `zhao1` slot empty from its frame 1, holds the opponent, its attack clips and
// the round clock from frame 6 to 55 while the stage and the HUD darken (8 to 59), sums
// the power of every hurt the opponent takes meanwhile and takes the sum off at once on
// frame 58, and leaves the fight on frame 62. It sets no flag on either root. Its
// children `bh_MC` (greyed by a colour matrix) and `shitingz` are pictures.
#include "TimeStopClip.h"

namespace clockStopFighter {

struct StoppedClockClip : kit::TimeStopClip {
    RT_CLASS("clockStopFighter::shiting")
    StoppedClockClip();
};

}  // namespace clockStopFighter
