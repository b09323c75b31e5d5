/*
 * Plays 48 frames of overlapping rings and petals around its own origin, with four brief touches
 * of "atm1".
 */
#include "IllusionClip.h"

namespace illusion {

using kit::Mark;

IllusionClip::IllusionClip() : AttackClip(48) {
    for (int f = 2; f <= 44; f += 6) {
        // `f % 12` is 2 and 8 by turns, so the rings alternate between sizes 42 and 48.
        art.mark({.kind = Mark::Kind::Ring, .from = f, .to = f + 5, .x = 0, .y = 0, .size = 40.0 + (f % 12), .color = 0xF080D0});
        art.mark({.kind = Mark::Kind::Petals, .from = f, .to = f + 5, .x = 0, .y = 0, .size = 50, .color = 0xC0A0FF});
    }
    art.mark({.kind = Mark::Kind::Smoke, .from = 40, .to = 47, .x = 0, .y = 0, .size = 60, .color = 0xE0C0F0});
    for (int f = 4; f <= 40; f += 12) hitBox("atm1", f, f + 1, {-40, -40, 80, 80});
}

}  // namespace illusion
