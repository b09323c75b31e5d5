#pragma once
// The first fighter's screen overlays (`teten`, `d1`, `d2`, `ngu`, `kv`, `bbb`, `bbbb`):
// a dim veil with a blink-coloured ring, standing until the clip that showed it takes it
// down.
#include "OverlayClip.h"

namespace trioFighter {

class TrioOverlay : public kit::OverlayClip {
public:
    RT_CLASS("trioFighter::TrioOverlay")
    TrioOverlay();
};

}  // namespace trioFighter
