#pragma once
// The wall crash `wallCrack`, which `HitTheWall` adds as "wall" and launches on the
// opponent: frame 2 plays the crash (a shake of 5, 5, a white flash, half a second of slow
// motion) and hits the opponent directly with the owner's "hitWall" (its box `hitWall`
// carries that attack too); from then to frame 59 every stage frame ends the owner's
// super-move screen and its held shake, so a crash during a super gives the fight back.
#include "Watch.h"
#include "WallClip.h"

namespace cinematicFighter {

class WallCrackClip : public kit::WallClip {
public:
    RT_CLASS("cinematicFighter::wallCrack")
    WallCrackClip();

private:
    kit::Watch faster_;
};

}  // namespace cinematicFighter
