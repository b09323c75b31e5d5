#pragma once
// The earth effect of the leaping slam: a crack in the ground that hands itself to the
// fight on frame 1, may leave the stage bounds and leaves the fight on frame 25.
#include "AttackClip.h"

namespace energyBarFighter {

class EarthClip : public kit::AttackClip {
public:
    RT_CLASS("energyBarFighter::EarthClip")
    EarthClip();
};

}  // namespace energyBarFighter
