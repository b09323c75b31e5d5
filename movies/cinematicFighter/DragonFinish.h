#pragma once
// The second finisher's last scene (`draFin`), shown from frame 3418 to 3581 of the
// character clip with the stage and the HUD hidden: a night veil where a cyan flame
// coils up the screen, bursts in violet and leaves a ring of shards; a picture without
// scripts, looping until it is taken down.
#include "OverlayClip.h"

namespace cinematicFighter {

class DragonFinish : public kit::OverlayClip {
public:
    RT_CLASS("cinematicFighter::DragonFinish")
    DragonFinish();
};

}  // namespace cinematicFighter
