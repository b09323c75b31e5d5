#pragma once
// The gale column (`atmmc`) that falls on the opponent's spot: a drawn clip with the hit
// boxes of `atm1` and no script of its own.
#include "DrawnClip.h"

namespace speedBoostStrike {

struct SkyDropClip : kit::DrawnClip {
    RT_CLASS("speedBoostStrikeAssist::SkyDropClip")
    SkyDropClip();
};

}  // namespace speedBoostStrike
