#pragma once
#include "OverlayClip.h"

namespace kitpieces {

// A dimming of the HUD that follows the fighter's ticks for 12 frames.
struct TickVeil : kit::TickOverlayClip {
    RT_CLASS("test.kitpieces::TickVeil")
    TickVeil();
};

}  // namespace kitpieces
