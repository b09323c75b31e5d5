#pragma once
// The dimming-end clip on the last frame of the up super's dimming: its one script, on
// frame 1, would end the super-move screen through an attack controller of its own. It is
// never handed to the fight, so it holds none and the step does nothing (the move's own
// `endBisha` on that frame ends the screen).
#include "AttackClip.h"

namespace energyBarFighter {

class DimEndClip : public kit::AttackClip {
public:
    RT_CLASS("energyBarFighter::DimEndClip")
    DimEndClip();
};

}  // namespace energyBarFighter
