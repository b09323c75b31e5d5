#pragma once
// The speed-line overlays `speedline1` to `speedline4`: streaks across the whole screen,
// above the HUD, looping until the move that showed them takes them away (the standing
// frame's clean-up takes away the second and third).
#include "OverlayClip.h"

namespace cinematicFighter {

class SpeedLines : public kit::OverlayClip {
public:
    RT_CLASS("cinematicFighter::speedline")
    // Which of the four, 1 to 4 (a different slant and colour each).
    explicit SpeedLines(int which);
};

}  // namespace cinematicFighter
