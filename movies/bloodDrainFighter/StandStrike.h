#pragma once
// The stand strike that flies at the opponent (`X_24`, instance "X"): it checks its box
// "II" against the opponent's body, for "timeHalted" while the owner's time stop runs and
// for "hit" otherwise; after a hit it stops at once and plays its time-stop form or "B".
// Missing, it leaves at frame 23. The character clip may push it on and re-arm it.
#include "AttackClip.h"

namespace bloodDrainFighter {

class StandStrike : public kit::AttackClip {
public:
    RT_CLASS("bloodDrainFighter::StandStrike")
    StandStrike();

    static constexpr int totalFrames = 45;
};

}  // namespace bloodDrainFighter
