#pragma once
// The stage-overlay fighter's root: the three hooks, a stop on frame 1 and one form frame,
// frame 2, which (once the fighter controller is handed over) registers the fighter's 73
// attacks, its four super-move faces (the clip shows "岚生1" and "岚生2"), one voice for
// hurt, knock-down and death, and four statistics, and hands the character clip `mc` to
// the engine. HP and energy stay at the engine's defaults.
//
// Open fields other clips keep here: `timeHalted`, `fd` and `shiting` (the time stop),
// `face` and `run` (the character clip); none is set by the root itself.
#include "FighterRoot.h"

namespace stageOverlayFighter {

struct StageOverlayRoot : kit::FighterRoot {
    RT_CLASS("stageOverlayFighter::StageOverlayRoot")
    StageOverlayRoot();
};

}  // namespace stageOverlayFighter
