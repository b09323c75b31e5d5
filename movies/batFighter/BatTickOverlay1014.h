#pragma once
// The ultimate's cut-in (`zjbs`): a night sky of bat wings and violet rings behind the HUD
// for the ultimate's whole 1013 animation ticks; mirrored by its user when the fighter
// faces left.
#include "OverlayClip.h"

namespace batFighter {

struct BatTickOverlay1014 : kit::TickOverlayClip {
    RT_CLASS("batFighter::batTickOverlay1014")
    BatTickOverlay1014();
};

}  // namespace batFighter
