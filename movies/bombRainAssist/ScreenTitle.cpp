/*
 * Draws the banner and emblem in steps of six frames, then removes itself three frames before its
 * timeline would end.
 */
#include "ScreenTitle.h"

#include <algorithm>

namespace bombRain {

using kit::Mark;

ScreenTitle::ScreenTitle() : DrawnClip(64) {
    at(61, [this] {
        stop();
        if (auto p = parent()) p->removeChild(self<rt::DisplayObject>());
    });
    for (int f = 2; f <= 60; f += 6) {
        // Grows over 20 frames and then stays at 1: the banner is 60 wide at frame 2, 102 at 8,
        // 186 at 20 and 200 from 26 on.
        const double grow = std::min(1.0, (f - 2) / 20.0);
        art.underMark({.kind = Mark::Kind::Slash, .from = f, .to = f + 5, .x = 0, .y = 0, .size = 60 + 140 * grow, .color = 0xB02018});
        art.mark({.kind = Mark::Kind::Orb, .from = f, .to = f + 5, .x = 0, .y = 0, .size = 26, .color = 0x2A2A30});
        art.mark({.kind = Mark::Kind::Spark, .from = f, .to = f + 3, .x = 12, .y = -18, .size = 14, .color = 0xFFC040});
    }
}

}  // namespace bombRain
