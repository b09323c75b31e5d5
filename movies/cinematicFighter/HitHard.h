#pragma once
// The hit spark `HitHard` the clip's `HitEffect` makes: frame 1 lets it leave the stage and
// puts it on the opponent, 10 pixels behind and 30 up; frame 8 stops it there, so it stays
// in the fight, without a hit box, until the fight ends.
#include "AttackClip.h"

namespace cinematicFighter {

class HitHard : public kit::AttackClip {
public:
    RT_CLASS("cinematicFighter::HitHard")
    HitHard();
};

}  // namespace cinematicFighter
