/*
 * Draws a run of turning slashes that ends in a blast, with hit boxes along the same path.
 */
#include "VanishOnCueBlades.h"

namespace vanishOnCue {

using kit::Mark;

VanishOnCueBlades::VanishOnCueBlades() : AttackClip(30) {
    for (int f = 2; f <= 20; f += 2)
        art.mark({.kind = Mark::Kind::Slash, .from = f, .to = f + 1, .x = 20.0 + 6 * f, .y = -60, .size = 40, .angle = 45.0 * f, .color = 0x8040C0});
    art.mark({.kind = Mark::Kind::Blast, .from = 22, .to = 28, .x = 140, .y = -60, .size = 80, .color = 0x6020A0});
    // Boxes start on frames 4, 8, 12 and 16, with x going from 24 to 96.
    for (int f = 4; f <= 16; f += 4) hitBox("bsatm", f, f + 1, {0.0 + 6 * f, -90, 60, 60});
    hitBox("bs1atm", 22, 24, {100, -120, 90, 120});
}

}  // namespace vanishOnCue
