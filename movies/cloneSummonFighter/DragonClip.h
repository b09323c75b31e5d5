#pragma once
// The first special's wooden dragon ("dragon", no gravity): it keeps the first special
// closed from frame 1 to 60 (opened again then when the owner stands), flashes the screen
// on 2 and shakes it on 3 and 17; its boxes strike as "zh1", "zh12" and "zh13".
#include "CoolDownClip.h"

namespace cloneSummonFighter {

class DragonClip : public kit::CoolDownClip {
public:
    RT_CLASS("cloneSummonFighter::DragonClip")
    DragonClip();
};

}  // namespace cloneSummonFighter
