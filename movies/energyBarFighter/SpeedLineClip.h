#pragma once
// The dash's speed lines: violet streaks blowing past behind the fighter, looping
// ("loop" on frame 2, frame 8 back to it) for as long as the dash's frames hold the clip;
// frame 9, past the loop, would take it off.
#include "DrawnClip.h"

namespace energyBarFighter {

class SpeedLineClip : public kit::DrawnClip {
public:
    RT_CLASS("energyBarFighter::SpeedLineClip")
    SpeedLineClip();
};

}  // namespace energyBarFighter
