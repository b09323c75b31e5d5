#pragma once
// The companion-form super's shout (`喝令攻击`): never a target, free of the map, a steady
// shake from frame 1 to 30, its hit box `c_bs1atm` on its middle frames; frame 30 launches
// its blast `bz` (BatTargetBlastClip) where it stands, and frame 34 takes it out of the
// fight.
#include "AttackClip.h"

namespace batFighter {

struct BatShoutAttackClip : kit::AttackClip {
    RT_CLASS("batFighter::batShoutAttackClip")
    BatShoutAttackClip();
};

}  // namespace batFighter
