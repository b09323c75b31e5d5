#pragma once
// The cool-down fighter's root: the three hooks, a stop on frame 1 and its one form on
// frame 2, which sets the statistics, registers the 26 attacks and hands the character
// clip `mc` to the engine. No faces, no voices: its supers dim the screen without a
// portrait, and it is silent when hurt or knocked out.
#include "FighterRoot.h"

namespace coolDownFighter {

struct CoolDownRoot : kit::FighterRoot {
    RT_CLASS("coolDownFighter::CoolDownRoot")
    CoolDownRoot();
};

}  // namespace coolDownFighter
