#pragma once
// A stone pillar (`bsmc`): a glowing crack, then the column bursting up with the hit box
// of `atm1`, then its rubble. A drawn clip with no script of its own.
#include "DrawnClip.h"

namespace pillarStrike {

struct StonePillarClip : kit::DrawnClip {
    RT_CLASS("pillarStrikeAssist::StonePillarClip")
    StonePillarClip();
};

}  // namespace pillarStrike
