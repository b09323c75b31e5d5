#pragma once
// The fifth cut's rock wave (`k5` of the character clip): it hands itself to the fight on
// frame 1, carries the boxes "k5atm", "k51atm" and "k52atm", sets off on frame 8 at 20 px a
// 30 Hz frame along its facing (damping 1) unless the owner root's `stoned` stands, in which
// case it stays where it came out, and leaves the fight on 42.
#include "AttackClip.h"

namespace shieldPuppetFighter {

class K5Clip : public kit::AttackClip {
public:
    RT_CLASS("shieldPuppetFighter::K5Clip")
    K5Clip();
};

}  // namespace shieldPuppetFighter
