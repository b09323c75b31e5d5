#pragma once
// The clone strike of the super ("fensheng"): an ink clone that lunges through the
// opponent with two blows ("bs1atm", "bs2atm") and stops counting as attacking on frame 51.
#include "AttackClip.h"

namespace staffFighter {

struct CloneStrikeClip : kit::AttackClip {
    RT_CLASS("staffFighter::CloneStrikeClip")
    CloneStrikeClip();
};

}  // namespace staffFighter
