#pragma once
// The intro's full-screen cut-ins `intro1` to `intro4`, shown over the fight (above the
// HUD) while the stage is hidden: the duellist's silhouette drawn in, the blade's gleam,
// the violet dusk (the ordinary close) and the cold cyan one (the close against a wall
// fighter). Each loops until the intro takes it away.
#include "OverlayClip.h"

namespace cinematicFighter {

class IntroOverlay : public kit::OverlayClip {
public:
    RT_CLASS("cinematicFighter::intro")
    // Which of the four, 1 to 4.
    explicit IntroOverlay(int which);
};

}  // namespace cinematicFighter
