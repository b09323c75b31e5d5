#pragma once
// The clock-hold fighter's time stop (`shiting`, the character clip's child `st`): the
// kit's time-stop clip in its clock-hold form. Launched without gravity at the end of the
// "时停" super screen, it locks the fighter's first skill from its frame 1, holds the
// opponent, its attack clips and the round clock from frame 6 to 104 while the scenery
// darkens, sums the power of every hurt the opponent takes meanwhile and takes the sum off
// at once on frame 106, and leaves the fight on frame 110. Its children `bh_MC` (greyed by
// a colour matrix) and `shitingz` are pictures.
#include "TimeStopClip.h"

namespace clockHoldFighter {

struct HeldHourClip : kit::TimeStopClip {
    RT_CLASS("clockHoldFighter::shiting")
    HeldHourClip();
};

}  // namespace clockHoldFighter
