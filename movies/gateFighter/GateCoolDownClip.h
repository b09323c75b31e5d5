#pragma once
// The cool-down of the power-up charge (`cd` of the character clip, class
// `_8脉骁cd_47`): frame 1 zeroes its lap counter `time` and raises the owner root's `wu`;
// the loop "loop" (frame 2) .. 62 runs eight times (frame 2 leaves for "end" once the
// counter has reached 8), about 16 seconds; "end" (63) lowers `wu` and 64 takes the clip
// out of the fight. Taken away before 63, it leaves `wu` raised.
#include "AttackClip.h"
#include "NumberField.h"

namespace gateFighter {

class GateCoolDownClip : public kit::AttackClip {
public:
    RT_CLASS("gateFighter::GateCoolDownClip")
    GateCoolDownClip();

    kit::NumberField time{*this, "time", 0};

private:
    kit::NumberField wu_{attacker.ownerFighter.self, "wu"};
};

}  // namespace gateFighter
