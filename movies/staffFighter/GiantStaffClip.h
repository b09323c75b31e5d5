#pragma once
// The giant staff of the upward super ("longstaff"), launched onto the opponent. Its catch
// ("sbsatm") comes down on frames 2 to 4; on frame 4 it pins ("定": the hold "sbs0atm",
// then the crash "sbs2atm") when the opponent's hurt comes from the catch, else it misses
// ("未定"). Each branch ends stopped on its last frame (40, 79) with no hit box shown: the
// engine keeps a stopped attack sprite, so the staff stays planted on the opponent for the
// rest of the fight.
#include "AttackClip.h"

namespace staffFighter {

struct GiantStaffClip : kit::AttackClip {
    RT_CLASS("staffFighter::GiantStaffClip")
    GiantStaffClip();
};

}  // namespace staffFighter
