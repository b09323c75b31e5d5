#pragma once
// The transformation's curtain (`heimu`): the fight darkened under the HUD for 69 of the
// fighter's animation ticks; frame 1 has no script and plays on to frame 2.
#include "OverlayClip.h"

namespace batFighter {

struct BatTickOverlay69 : kit::TickOverlayClip {
    RT_CLASS("batFighter::batTickOverlay69")
    BatTickOverlay69();
};

}  // namespace batFighter
