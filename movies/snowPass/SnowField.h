#pragma once
// The map layer, in the fighters' plane: snowy pines, a shrine with a smoking lantern, a
// line of prayer flags, the rock ledge (the platform), the frozen falls at the right end,
// the snow and ice of the ground, and the snow falling behind the fighters.
#include "rt/MovieClip.h"

namespace snowPass {

struct SnowField : rt::MovieClip {
    RT_CLASS("qarn.map.snowPass::SnowField")
    SnowField();
};

}  // namespace snowPass
