#pragma once
// The trunk of a tree standing in front of the right edge; its foot at (0, 0).
#include "rt/MovieClip.h"

namespace map0 {

struct Map0Trunk : rt::MovieClip {
    RT_CLASS("qarn.map.map0::Map0Trunk")
    Map0Trunk();
};

}  // namespace map0
