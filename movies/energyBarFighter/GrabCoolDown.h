#pragma once
// The cool-down of the first or second stage of the three-stage grab (`wj1cd`, `wj2cd`):
// skill 2 and special 3 closed from `from` to `until`, and on `from` the root's stage
// counter `wj` set back to 0, which ends the window for the next stage. "end" is the
// frame `until` (the closing ends, the slots open when the fighter stands) and "hq" the
// frame after it, where the engine takes the clip out of the fight.
#include "CoolDownClip.h"
#include "NumberField.h"

namespace energyBarFighter {

class GrabCoolDown : public kit::CoolDownClip {
public:
    RT_CLASS("energyBarFighter::GrabCoolDown")
    GrabCoolDown(int from, int until);

private:
    kit::NumberField wj{attacker.ownerFighter.self, "wj"};
};

}  // namespace energyBarFighter
