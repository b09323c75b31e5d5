#pragma once
// A dark foreground bush, its base at (0, 0).
#include "rt/MovieClip.h"

namespace map0 {

struct Map0Bush : rt::MovieClip {
    RT_CLASS("qarn.map.map0::Map0Bush")
    Map0Bush();
};

}  // namespace map0
