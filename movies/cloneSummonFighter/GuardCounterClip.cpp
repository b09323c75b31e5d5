/*
 * Holds the target at a child sprite while a series of boxes strikes it.
 */
#include "GuardCounterClip.h"

#include "SummonColours.h"
#include "rt/Sprite.h"

namespace cloneSummonFighter {

using kit::Mark;

GuardCounterClip::GuardCounterClip() : AttackClip(FRAMES) {
    // The sprite draws nothing and only marks the holding point. It stands for all 50 frames, so
    // the hold started on frame 1 finds it by name and keeps it.
    place(1, FRAMES, "mc", [] { return rt::make<rt::Sprite>(); }).at(30, -5);
    at(1, hold_.start({.followmc = "mc"}, attacker.ownerFighter.targetSprite));
    at(5, attacker.effect.startShake(2, 2));
    at(22, attacker.effect.endShake());
    hitBox("bzatm", 6, 9, {-90, -200, 180, 200});
    // Pulses on 12, 18, 24 and 30; the last closes on 31, ahead of the final box on 36.
    for (int f = 12; f <= 30; f += 6) hitBox("sbs2atm", f, f + 1, {-80, -190, 160, 190});
    hitBox("sbs3atm", 36, 40, {-90, -200, 180, 200});
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 46, .x = 0, .y = 0, .size = 220, .color = colours::jade});
    art.mark({.kind = Mark::Kind::Rock, .from = 5, .to = 46, .x = 0, .y = 0, .size = 200, .color = colours::stone});
    art.mark({.kind = Mark::Kind::Blast, .from = 36, .to = 46, .x = 0, .y = -100, .size = 220, .color = colours::leaf});
}

}  // namespace cloneSummonFighter
