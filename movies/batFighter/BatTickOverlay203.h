#pragma once
// The ultimate's blood moon (`hys`): a red moon rising over the darkened fight for 203 of
// the fighter's animation ticks, just above the cut-in.
#include "OverlayClip.h"

namespace batFighter {

struct BatTickOverlay203 : kit::TickOverlayClip {
    RT_CLASS("batFighter::batTickOverlay203")
    BatTickOverlay203();
};

}  // namespace batFighter
