#pragma once
// The clock-stop fighter's root: the three hooks, a stop on frame 1 and one form frame,
// frame 2, which writes the fighter's statistics (1800 HP, 400 energy), hands the
// character clip `mc1` to the engine and registers its twenty-five attacks. The root has
// no child `mc`, so movies that read a marker on their opponent's `mc` find none here; it
// registers no super-move faces, no voices and no flags.
#include "FighterRoot.h"

namespace clockStopFighter {

struct ClockStopRoot : kit::FighterRoot {
    RT_CLASS("clockStopFighter::ClockStopRoot")
    ClockStopRoot();
};

}  // namespace clockStopFighter
