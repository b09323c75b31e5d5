#pragma once
// The iron rod `铁棒` of the rod throw: a projectile that may leave the stage, out of the
// opponent's targets, flying at 30 and repeating its flight ("loop") until its checker
// "atm1" meets the opponent's body ("碰到", 11: a white flash, it stands, type 6 freezes
// for 300 ms). Without a confirmed "zh10" it leaves on frame 39; after one ("ok") the
// fighter's special 1 stays closed on every stage frame from 41 to 74, when it opens again
// if the fighter stands, and the clip leaves on 75.
#include "CoolDownClip.h"

namespace energyBarFighter {

class IronRodClip : public kit::CoolDownClip {
public:
    RT_CLASS("energyBarFighter::IronRodClip")
    IronRodClip();
};

}  // namespace energyBarFighter
