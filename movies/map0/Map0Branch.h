#pragma once
// A leafy branch reaching in from the left edge; its root at (0, 0).
#include "rt/MovieClip.h"

namespace map0 {

struct Map0Branch : rt::MovieClip {
    RT_CLASS("qarn.map.map0::Map0Branch")
    Map0Branch();
};

}  // namespace map0
