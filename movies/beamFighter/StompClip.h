#pragma once
// The dust of the diving kick's landing (`踩地特效_6`): a ring of dust and cracks on the
// ground. Its frame 1 shakes the screen (5, 5) through the effect controller of its display
// parent, which only the fighter's root holds; standing in the character clip it only shows.
#include "DrawnClip.h"
#include "ParentControllers.h"

namespace beamFighter {

class StompClip : public kit::DrawnClip {
public:
    RT_CLASS("beamFighter::踩地特效_6")
    StompClip();

private:
    const ParentControllers parentCtrl{*this};
};

}  // namespace beamFighter
