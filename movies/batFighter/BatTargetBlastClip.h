#pragma once
// The shout's blast on the opponent (`bz`): it moves onto the opponent on frames 1 and 2;
// when the opponent's hurt comes from the shout's hit "c_bs1" frame 2 plays "hit"
// (frame 13), whose blast rides on the opponent from frame 22 to 34 with the hit box
// `c_bs2atm` and leaves at frame 39; without that hurt it leaves at frame 12 unseen.
#include "AttackClip.h"

namespace batFighter {

struct BatTargetBlastClip : kit::AttackClip {
    RT_CLASS("batFighter::batTargetBlastClip")
    BatTargetBlastClip();
};

}  // namespace batFighter
