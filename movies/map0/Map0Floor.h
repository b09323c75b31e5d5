#pragma once
// The platform container: each child spans one platform (its x and width; its y is the
// standing line).
#include "rt/MovieClip.h"

namespace map0 {

struct Map0Floor : rt::MovieClip {
    RT_CLASS("qarn.map.map0::Map0Floor")
    Map0Floor();
};

}  // namespace map0
