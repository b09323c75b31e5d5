#pragma once
// The dust of the diving kick's landing (`踩地特效_6`): a ring of dust and cracks on the
// ground, put on the fighter's root by the landing. Its frame 1 shakes the screen (5, 5)
// through the effect controller of its display parent, which only the fighter's root holds
// (standing anywhere else it only shows). Nothing steps a clip on the root, so it steps
// with the fighter's animation ticks (its `owner_mc`) and leaves at its last frame.
#include "OverlayClip.h"
#include "RootControllers.h"

namespace beamFighter {

class StompClip : public kit::TickOverlayClip {
public:
    RT_CLASS("beamFighter::踩地特效_6")
    StompClip();

private:
    const RootControllers rootCtrl{*this, false};
};

}  // namespace beamFighter
