#pragma once
// `wall2`, the wall strike the wall hit launches on the opponent at a side of the stage
// as "wall": frame 1 plays the crash (a shake of 4, 4, a white flash, half a second of slow
// motion), takes 30 HP from the opponent directly (no hit, no guard: it can go below zero)
// and gives the fighter 20 qi; type 3 freezes for 200 ms from frame 5 to 8, while its box
// "wallatm" deals "wall" (on those frames only: one strike, one freeze).
#include "WallClip.h"

namespace energyBarFighter {

class WallStrikeClip : public kit::WallClip {
public:
    RT_CLASS("energyBarFighter::wall2")
    WallStrikeClip();
};

}  // namespace energyBarFighter
