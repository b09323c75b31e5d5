#pragma once
// The transformation's overlay `Wankai`: a full-stage clip on the HUD that plays once at
// the stage rate from (0, 0) and takes itself off on frame 36; stone rising through a
// burst of leaves.
#include "OverlayClip.h"

namespace cloneSummonFighter {

class TransformOverlay : public kit::OverlayClip {
public:
    RT_CLASS("cloneSummonFighter::Wankai")
    TransformOverlay();
};

}  // namespace cloneSummonFighter
