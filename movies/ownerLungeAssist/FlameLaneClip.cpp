/*
 * Leads both a touch on the check box and an untouched run of the 32-frame clip into the same
 * burst at frame 20.
 */
#include "FlameLaneClip.h"

namespace ownerLunge {

using kit::Mark;

FlameLaneClip::FlameLaneClip() : AttackClip(32) {
    labels({{20, "命中"}});
    at(1, attacker.setHitTarget("冲冲冲", "命中"));

    // Eight overlapping flames, starting on frames 2 to 16, step from x 28 to x 224.
    for (int f = 2; f < 18; f += 2)
        art.mark({.kind = Mark::Kind::Flame, .from = f, .to = f + 4, .x = 14.0 * f, .y = 0, .size = 40, .color = 0xFFB020});
    art.mark({.kind = Mark::Kind::Blast, .from = 20, .to = 28, .x = 110, .y = -50, .size = 150, .color = 0xFF8010});
    art.mark({.kind = Mark::Kind::Flame, .from = 22, .to = 30, .x = 110, .y = 0, .size = 120, .color = 0xFFD040});
    hitBox("冲冲冲", 2, 17, {0, -110, 230, 110});
    hitBox("atm1", 20, 24, {0, -130, 230, 130});
}

}  // namespace ownerLunge
