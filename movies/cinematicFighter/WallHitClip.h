#pragma once
// The wall symbol `Wall`, which no move adds: frame 1 hits the owner's opponent directly
// with the owner's "wallHitbox"; its box `wallHitbox` carries that attack too.
#include "AttackClip.h"

namespace cinematicFighter {

class WallHitClip : public kit::AttackClip {
public:
    RT_CLASS("cinematicFighter::Wall")
    WallHitClip();
};

}  // namespace cinematicFighter
