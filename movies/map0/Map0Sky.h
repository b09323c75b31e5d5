#pragma once
// The background, 800 × 600 and never moved by the camera: an evening sky, a low sun,
// a few clouds and two rows of distant hills.
#include "rt/Sprite.h"

namespace map0 {

struct Map0Sky : rt::Sprite {
    RT_CLASS("qarn.map.map0::Map0Sky")
    Map0Sky();
};

}  // namespace map0
