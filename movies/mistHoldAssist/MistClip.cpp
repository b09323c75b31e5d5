/*
 * Shakes the ground once, then lays overlapping smoke until frame 29.
 */
#include "MistClip.h"

namespace mistHold {

using kit::Mark;

MistClip::MistClip() : AttackClip(30) {
    at(1, attacker.effect.shake(2, 1));
    // Eight passes, f = 2 to 23; x goes from -26 to 16 as the puffs grow.
    for (int f = 2; f <= 24; f += 3) {
        art.underMark({.kind = Mark::Kind::Smoke, .from = f, .to = f + 4, .x = -30 + 2.0 * f, .y = -20, .size = 60.0 + f, .color = 0xC8D8E8});
        art.mark({.kind = Mark::Kind::Smoke, .from = f + 1, .to = f + 3, .x = 20, .y = -50, .size = 40, .color = 0xE8F0F8});
    }
    art.mark({.kind = Mark::Kind::Smoke, .from = 25, .to = 29, .x = 0, .y = -30, .size = 90, .color = 0xD8E4F0});
}

}  // namespace mistHold
