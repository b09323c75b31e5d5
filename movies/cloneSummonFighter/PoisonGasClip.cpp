/*
 * Acts on the owner's target by timed calls instead of hit boxes, and draws smoke meanwhile.
 */
#include "PoisonGasClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

PoisonGasClip::PoisonGasClip() : AttackClip(160) {
    at(6, [this] {
        if (targetBuffs_.resolve()) targetBuffs_.call("speedUp", {-5, 5});
    });
    // The target is resolved anew on every tick. Played through once, frames 7 to 157 are 151
    // ticks, or 75.5 HP asked for in all.
    during(7, 157, [this] {
        if (targetFighter_.resolve()) targetFighter_.call("loseHp", {0.5});
    });
    at(158, attacker.removeSelf());
    // Each puff lasts 10 frames and the next starts after 8, so the smoke has no gaps.
    for (int f = 2; f < 156; f += 8)
        art.mark({.kind = Mark::Kind::Smoke, .from = f, .to = f + 10, .x = (f % 16 ? -12.0 : 12.0), .y = -50, .size = 80, .color = colours::poison});
    for (int f = 10; f < 156; f += 24)
        art.mark({.kind = Mark::Kind::Spark, .from = f, .to = f + 4, .x = 0, .y = -70, .size = 36, .color = colours::leaf});
}

}  // namespace cloneSummonFighter
