#pragma once
// A pennant on a pole at the end of the ledge, flapping between two shapes.
#include "rt/MovieClip.h"

namespace map0 {

struct Map0Flag : rt::MovieClip {
    RT_CLASS("qarn.map.map0::Map0Flag")
    Map0Flag();
};

}  // namespace map0
