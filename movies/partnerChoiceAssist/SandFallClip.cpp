/*
 * Opens `tamrikatm` under five falling puffs of dust, then `tamrik1atm` two frames after the rock
 * appears.
 */
#include "SandFallClip.h"

namespace partnerChoice {

using kit::Mark;

SandFallClip::SandFallClip() : AttackClip(30) {
    // The puffs step down from y -54 to y -18.
    for (int f = 2; f <= 14; f += 3)
        art.mark({.kind = Mark::Kind::Smoke, .from = f, .to = f + 3, .x = 0, .y = -60.0 + 3 * f, .size = 50, .color = 0xD8B878});
    art.mark({.kind = Mark::Kind::Rock, .from = 16, .to = 22, .x = 0, .y = -20, .size = 90, .color = 0xA88848});
    art.underMark({.kind = Mark::Kind::Crack, .from = 20, .to = 28, .x = 0, .y = 30, .size = 110, .color = 0x6A5030});
    hitBox("tamrikatm", 4, 12, {-50, -90, 100, 120});
    hitBox("tamrik1atm", 18, 21, {-60, -60, 120, 120});
}

}  // namespace partnerChoice
