#pragma once
// The wall impact `wallImpact`, which `wallHitDuringLurk` adds to the character clip when
// the opponent first meets a side of the stage during a clone rush: a self-launching
// spark whose frame 2 hands it to the fight and moves it onto the opponent; frame 11 takes
// it out again.
#include "SparkClip.h"

namespace cinematicFighter {

class WallImpactClip : public kit::SparkClip {
public:
    RT_CLASS("cinematicFighter::wallImpact")
    WallImpactClip();
};

}  // namespace cinematicFighter
