#pragma once
// The water sword fighter's root: the three hooks, a stop on frame 1 and its one form on
// frame 2, which registers the 30 attacks, the two super-move portraits and the one voice
// for hurt, knock-down and defeat, sets the statistics and hands the character clip `mc`
// to the engine. It keeps no flags of its own.
#include "FighterRoot.h"

namespace waterSwordFighter {

struct WaterSwordRoot : kit::FighterRoot {
    RT_CLASS("waterSwordFighter::WaterSwordRoot")
    WaterSwordRoot();
};

}  // namespace waterSwordFighter
