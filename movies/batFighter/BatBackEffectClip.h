#pragma once
// A dark smoke behind every sprite: frame 1 lets it leave the map and puts it at the
// bottom of the player layer; frame 14 takes it out of the fight.
#include "AttackClip.h"

namespace batFighter {

struct BatBackEffectClip : kit::AttackClip {
    RT_CLASS("batFighter::batBackEffectClip")
    BatBackEffectClip();
};

}  // namespace batFighter
