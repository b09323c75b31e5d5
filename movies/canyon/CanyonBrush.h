#pragma once
// The front layer, moved for parallax: rocks and dry brush along the bottom edge (clips, so
// that they fade over a fighter).
#include "rt/MovieClip.h"

namespace canyon {

struct CanyonBrush : rt::MovieClip {
    RT_CLASS("qarn.map.canyon::CanyonBrush")
    CanyonBrush();
};

}  // namespace canyon
