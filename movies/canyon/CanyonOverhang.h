#pragma once
// The fixed front layer, over the fighters: a rock overhang with hanging roots at the stage's
// left end and a tall cactus at its right end.
#include "rt/MovieClip.h"

namespace canyon {

struct CanyonOverhang : rt::MovieClip {
    RT_CLASS("qarn.map.canyon::CanyonOverhang")
    CanyonOverhang();
};

}  // namespace canyon
