#pragma once
// The second stage's ground cracks `裂地mc1_41` (`ldmc`, behind every sprite, with the
// screen's strong shake and white flash) and `裂地mc2_40` (`ldmc2`): dropped with gravity,
// they may leave the stage and stand on frame 2 until the character clip plays
// "touchFloor" on them; their frame 5 then stops their motion, and the fight ends them.
#include "AttackClip.h"

namespace teleportFighter {

class CrackClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::CrackClip")
    explicit CrackClip(bool first = true);
};

}  // namespace teleportFighter
