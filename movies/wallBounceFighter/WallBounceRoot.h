#pragma once
// The wall-bounce fighter's root: the three hooks, a stop on frame 1 and its one form on
// frame 2, which registers the 47 attacks (the 19 whose ids hold "bs" count as super hits;
// "kj1" and "kj2" are grabs that take no HP at the normal attack rate; "sh1", "sh2" and
// "kbs5" are catches; "sbs2" is guarded from either side), the four super-move portraits
// and the three voices, sets the statistics and hands the character clip `mc` to the
// engine. It keeps no flags of its own: the marker `IS_WALLBOUNCER` stands on the clip.
#include "FighterRoot.h"

namespace wallBounceFighter {

struct WallBounceRoot : kit::FighterRoot {
    RT_CLASS("wallBounceFighter::WallBounceRoot")
    WallBounceRoot();
};

}  // namespace wallBounceFighter
