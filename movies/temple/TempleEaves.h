#pragma once
// The fixed front layer, over the fighters: a hanging banner at the stage's left end and a
// branch of blossom in at its right end.
#include "rt/MovieClip.h"

namespace temple {

struct TempleEaves : rt::MovieClip {
    RT_CLASS("qarn.map.temple::TempleEaves")
    TempleEaves();
};

}  // namespace temple
