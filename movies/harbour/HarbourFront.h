#pragma once
// The front layer, moved for parallax: barrels, a rope coil and a net along the bottom
// edge (clips, so that they fade over a fighter).
#include "rt/MovieClip.h"

namespace harbour {

struct HarbourFront : rt::MovieClip {
    RT_CLASS("qarn.map.harbour::HarbourFront")
    HarbourFront();
};

}  // namespace harbour
