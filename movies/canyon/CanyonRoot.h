#pragma once
// The canyon stage's root: the desert sky "bg", the canyon floor "map", the overhang
// "front_fix", the rocks and brush "front", and the markers and fallen pillar of its
// layout.
#include "StageRoot.h"

namespace canyon {

struct CanyonRoot : kit::StageRoot {
    RT_CLASS("qarn.map.canyon::CanyonRoot")
    CanyonRoot();
};

}  // namespace canyon
