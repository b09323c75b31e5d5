#pragma once
// The harbour stage's root: the night sky "bg", the pier "map", the hanging lanterns
// "front_fix", the rope and barrels "front", and the markers and crate platform of its
// layout.
#include "StageRoot.h"

namespace harbour {

struct HarbourRoot : kit::StageRoot {
    RT_CLASS("qarn.map.harbour::HarbourRoot")
    HarbourRoot();
};

}  // namespace harbour
