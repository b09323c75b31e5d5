#pragma once
// The wall impact `wallImpact`, which `wallHitDuringLurk` adds to the character clip when
// the opponent first meets a side of the stage during a clone rush: frame 2 hands itself
// to the fight and moves onto the opponent; frame 11 takes it out again.
#include "AttackClip.h"

namespace cinematicFighter {

class WallImpactClip : public kit::AttackClip {
public:
    RT_CLASS("cinematicFighter::wallImpact")
    WallImpactClip();
};

}  // namespace cinematicFighter
