#pragma once
// The barrage super's screen overlay (`qp1`): no game sprite; it plays by itself at the
// stage frame rate over the fight screen, a thin violet veil with a ring of falling
// stones, and at its frame 212 takes itself off its parent.
#include "OverlayClip.h"

namespace moverFighter {

class MoverOverlay : public kit::OverlayClip {
public:
    RT_CLASS("moverFighter::qp1")
    MoverOverlay();
};

}  // namespace moverFighter
