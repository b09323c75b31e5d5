#pragma once
// The spark `xiao` of `HitTheWall`: on frame 2 it hands itself to the fight and moves onto
// the opponent; the engine ends it.
#include "SparkClip.h"

namespace cinematicFighter {

struct LateSpark : kit::SparkClip {
    RT_CLASS("cinematicFighter::xiao")
    LateSpark();
};

}  // namespace cinematicFighter
