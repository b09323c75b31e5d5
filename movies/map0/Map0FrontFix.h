#pragma once
// The fixed front layer, over the fighters and moved only with the camera: a branch
// hanging in at the top left and a tree trunk at the right edge of the stage.
#include "rt/MovieClip.h"

namespace map0 {

struct Map0FrontFix : rt::MovieClip {
    RT_CLASS("qarn.map.map0::Map0FrontFix")
    Map0FrontFix();
};

}  // namespace map0
