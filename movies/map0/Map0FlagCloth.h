#pragma once
// One pose of the pennant's cloth (0: straight, 1: rippled).
#include "rt/Shape.h"

namespace map0 {

struct Map0FlagCloth : rt::Shape {
    RT_CLASS("qarn.map.map0::Map0FlagCloth")
    explicit Map0FlagCloth(int pose);
};

}  // namespace map0
