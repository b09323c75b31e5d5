#pragma once
// The pinning fighter's root: the three hooks, a stop on frame 1 and its one form on frame
// 2, which registers the 27 attacks, the four super-move portraits (no dimming of the
// movie shows one) and voice banks of one empty entry each (so the fighter stays silent),
// sets the statistics and hands the character clip `mc` to the engine. It declares its
// identity marker `IS_PINNING`, which nothing reads.
#include "FighterRoot.h"

namespace pinningFighter {

struct PinningRoot : kit::FighterRoot {
    RT_CLASS("pinningFighter::PinningRoot")
    PinningRoot();

    static constexpr bool IS_PINNING = true;
};

}  // namespace pinningFighter
