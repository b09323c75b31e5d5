/*
 * Layers ten growing gusts and opens its one hit box only with the closing blast.
 */
#include "WhirlClip.h"

namespace partnerChoice {

using kit::Mark;

WhirlClip::WhirlClip() : AttackClip(26) {
    // Size runs from 74 to 110.
    for (int f = 2; f <= 20; f += 2)
        art.mark({.kind = Mark::Kind::Wind, .from = f, .to = f + 2, .x = 0, .y = -50, .size = 70.0 + 2 * f, .angle = 40.0 * f, .color = 0xB8A0E0});
    art.mark({.kind = Mark::Kind::Blast, .from = 20, .to = 24, .x = 0, .y = -50, .size = 120, .color = 0x9070D0});
    hitBox("vosariatm", 20, 22, {-70, -130, 140, 140});
}

}  // namespace partnerChoice
