#pragma once
// The mountain pass's root: the dawn sky "bg", the snowfield "map", the pine bough
// "front_fix", the drifts "front", and the markers and rock ledge of its layout.
#include "StageRoot.h"

namespace snowPass {

struct SnowRoot : kit::StageRoot {
    RT_CLASS("qarn.map.snowPass::SnowRoot")
    SnowRoot();
};

}  // namespace snowPass
