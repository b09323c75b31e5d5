#pragma once
// The knockout-blow fighter's root: the three hooks, a stop on frame 1 and one form frame,
// frame 2, which registers the fighter's 46 attacks (among them "cbs1", the guard-breaking
// knockout blow of power 10000), two super-move faces that show one picture, one voice for
// hurt, knock-down and death, and six statistics (three times the default HP and energy),
// and hands the character clip `mc` to the engine.
#include "FighterRoot.h"

namespace knockoutFighter {

struct KnockoutRoot : kit::FighterRoot {
    RT_CLASS("knockoutFighter::KnockoutRoot")
    KnockoutRoot();
};

}  // namespace knockoutFighter
