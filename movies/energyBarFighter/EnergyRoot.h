#pragma once
// The energy-bar fighter's root: the three hooks, a stop on frame 1 and one form frame,
// frame 2, which registers the fighter's 87 attacks, the super-move faces `bsface1` and
// `bsface2`, one voice for all three voice events and four statistics, hands the character
// clip `mc` to the engine and clears the flags the clip and its attack clips share:
// `stoned` (the opponent is pinned), `Ui` (an energy bar is up) and `cxztz` (the ultimate
// goes on into its extension). `$Fighter_Ui`, `$Fighter_Ui2` and `wj` stay as they were.
#include "FighterRoot.h"

namespace energyBarFighter {

struct EnergyRoot : kit::FighterRoot {
    RT_CLASS("energyBarFighter::EnergyRoot")
    EnergyRoot();
};

}  // namespace energyBarFighter
