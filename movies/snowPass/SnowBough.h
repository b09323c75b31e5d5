#pragma once
// The fixed front layer, over the fighters: a snow-laden pine bough in at the top of the
// stage's right end and icicles under a rock at its left end.
#include "rt/MovieClip.h"

namespace snowPass {

struct SnowBough : rt::MovieClip {
    RT_CLASS("qarn.map.snowPass::SnowBough")
    SnowBough();
};

}  // namespace snowPass
