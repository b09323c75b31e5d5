#pragma once
// The front layer, drawn over the fighters and moved for parallax: bushes along the
// bottom edge (clips, so that they fade over a fighter) and a fringe of grass blades.
#include "rt/MovieClip.h"

namespace map0 {

struct Map0Front : rt::MovieClip {
    RT_CLASS("qarn.map.map0::Map0Front")
    Map0Front();
};

}  // namespace map0
