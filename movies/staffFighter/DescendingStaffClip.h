#pragma once
// The staff of the staff strike ("longstaff3"): a long staff of ink that stays where the
// fighter stood at its launch and keeps to the opponent's height, falls and sweeps
// ("zh2atm", then "zh21atm"). It has no script beyond its empty frame 1.
#include "AttackClip.h"

namespace staffFighter {

struct DescendingStaffClip : kit::AttackClip {
    RT_CLASS("staffFighter::DescendingStaffClip")
    DescendingStaffClip();
};

}  // namespace staffFighter
