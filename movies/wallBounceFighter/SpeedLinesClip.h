#pragma once
// The speed-lines overlay `spdLi`: amber and white streaks across the whole screen, above
// the HUD, looping until the move that put it up (or the next return to neutral) takes it
// off the fight screen.
#include "OverlayClip.h"

namespace wallBounceFighter {

class SpeedLinesClip : public kit::OverlayClip {
public:
    RT_CLASS("wallBounceFighter::spdLi")
    SpeedLinesClip();
};

}  // namespace wallBounceFighter
