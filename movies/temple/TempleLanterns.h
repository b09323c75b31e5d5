#pragma once
// The front layer, moved for parallax: stone lanterns and clipped shrubs along the bottom
// edge (clips, so that they fade over a fighter).
#include "rt/MovieClip.h"

namespace temple {

struct TempleLanterns : rt::MovieClip {
    RT_CLASS("qarn.map.temple::TempleLanterns")
    TempleLanterns();
};

}  // namespace temple
