#pragma once
// The fixed front layer, over the fighters: a string of paper lanterns at the stage's top
// left and a mooring post with its rope at the right end.
#include "rt/MovieClip.h"

namespace harbour {

struct HarbourLamps : rt::MovieClip {
    RT_CLASS("qarn.map.harbour::HarbourLamps")
    HarbourLamps();
};

}  // namespace harbour
