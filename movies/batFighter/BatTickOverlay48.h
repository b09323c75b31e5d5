#pragma once
// The companion's grab close-up (`ycyj`): a green haze closing in at the screen's edges
// for 48 of the fighter's animation ticks, under every HUD element.
#include "OverlayClip.h"

namespace batFighter {

struct BatTickOverlay48 : kit::TickOverlayClip {
    RT_CLASS("batFighter::batTickOverlay48")
    BatTickOverlay48();
};

}  // namespace batFighter
