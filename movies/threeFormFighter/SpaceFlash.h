#pragma once
// The first form's stage flash `pmtx3`: a drawing over the fight's game layer that plays by
// itself at the stage rate (also while the fight logic is paused) and takes itself off at
// its frame 98.
#include "OverlayClip.h"

namespace threeFormFighter {

class SpaceFlash : public kit::OverlayClip {
public:
    RT_CLASS("threeFormFighter::SpaceFlash")
    SpaceFlash();
};

}  // namespace threeFormFighter
