/*
 * Draws three marks and adds no step to the 16-frame clip. The ring is an under mark, so it is
 * painted before the aura and the wind, and the wind ends first, at frame 10.
 */
#include "WarpClip.h"

#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Mark;

WarpClip::WarpClip() : AttackClip(16) {
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 14, .x = 0, .y = -70, .size = 60, .color = IntangibleLook::veilColor});
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 10, .x = 0, .y = -70, .size = 90, .angle = 90, .color = IntangibleLook::warpColor});
    art.underMark({.kind = Mark::Kind::Ring, .from = 2, .to = 12, .x = 0, .y = 0, .size = 70, .color = IntangibleLook::veilColor});
}

}  // namespace intangibleFighter
