#pragma once
// The first stage's root: its sky "bg", the layers "map", "front_fix" and "front", and the
// markers and the platform of its layout.
#include "StageRoot.h"

namespace map0 {

struct Map0Root : kit::StageRoot {
    RT_CLASS("qarn.map.map0::Map0Root")
    Map0Root();
};

}  // namespace map0
