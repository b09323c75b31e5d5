#pragma once
// The compact time-stop fighter's root: the three hooks, a stop on frame 1 and one form
// frame, frame 2, which registers the fighter's 41 attacks, its four super-move faces,
// three empty voice lists (it is silent when hurt, knocked down or out) and four
// statistics, and hands the character clip `mc` to the engine. The time stop alone writes
// its flags `timeHalted`, `fd` and `shiting` here.
#include "FighterRoot.h"

namespace compactStopFighter {

struct CompactRoot : kit::FighterRoot {
    RT_CLASS("compactStopFighter::CompactRoot")
    CompactRoot();
};

}  // namespace compactStopFighter
