#pragma once
// The sixth cut's thrust (`k6` of the character clip): it hands itself to the fight on frame
// 1 (under its own instance name, gravity off), carries the box "k6atm", sets the shared hit
// freeze of hit type 3 to 100 ms on frame 3 and leaves the fight on 13.
#include "AttackClip.h"

namespace shieldPuppetFighter {

class K6Clip : public kit::AttackClip {
public:
    RT_CLASS("shieldPuppetFighter::K6Clip")
    K6Clip();
};

}  // namespace shieldPuppetFighter
