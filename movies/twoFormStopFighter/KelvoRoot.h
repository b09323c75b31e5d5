#pragma once
// Kelvo's root: the three hooks, a stop on frame 1 and two form frames, frame 2 the first
// form (KelvoFirstClip, 56 attacks, hurt voices "ah" and "uh") and frame 3 the second
// (KelvoSecondClip, 36 attacks, silent), each with its own statistics and the same four
// super-move faces. The engine keeps every id once registered: after a visit to the second
// form the table holds 73 ids, and the ids only the second form registers keep their
// values after a return to the first. The clips write the open fields `timeHalted`, `fd`,
// `shiting` (the time stop) and `korvan` (the first form's empowered mode); the root never
// sets them.
#include "FighterRoot.h"

namespace twoFormStopFighter {

struct KelvoRoot : kit::FighterRoot {
    RT_CLASS("twoFormStopFighter::KelvoRoot")
    KelvoRoot();
};

}  // namespace twoFormStopFighter
