#pragma once
// The front layer, moved for parallax: snow drifts and rocks along the bottom edge (clips,
// so that they fade over a fighter).
#include "rt/MovieClip.h"

namespace snowPass {

struct SnowDrifts : rt::MovieClip {
    RT_CLASS("qarn.map.snowPass::SnowDrifts")
    SnowDrifts();
};

}  // namespace snowPass
