#pragma once
// A basalt monk who stamps a stone pillar up under the opponent, one that tracks it as it
// runs, then raises a second at his own feet behind a super screen and shakes the ground.
#include "AssistRoot.h"

namespace pillarStrike {

struct PillarStrikeRoot : kit::AssistRoot {
    RT_CLASS("pillarStrikeAssist::PillarStrikeRoot")
    PillarStrikeRoot();
};

}  // namespace pillarStrike
