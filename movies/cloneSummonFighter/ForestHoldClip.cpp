/*
 * Keeps the target pinned to a moving-picture child while a series of boxes strikes it; the hold,
 * the boxes and the drawn forest share one timeline.
 */
#include "ForestHoldClip.h"

#include "CanopyClip.h"
#include "SummonColours.h"
#include "rt/Sprite.h"

namespace cloneSummonFighter {

using kit::Mark;

ForestHoldClip::ForestHoldClip() : AttackClip(80) {
    const kit::Carry atMc{.followmc = "mc"};
    // The anchor lasts to frame 79, one past the clip's removal on 78, so the hold has its child
    // for as long as it runs.
    place(1, 79, "mc", [] { return rt::make<rt::Sprite>(); }).at(90, -20);
    at(1, attacker.setCrossMap(true), attacker.effect.startShake(2, 2), toBack(),
       hold_.start(atMc, attacker.ownerFighter.targetSprite));
    at(11, handover_.launch(kit::child<CanopyClip>("top").at(90, -160), {.gravity = false}), handover_.place("top", 20, -20));
    // Unlike the hold on frame 1, this one is taken only within the given x and y ranges.
    at(19, kit::when(attacker.ownerFighter.targetInRange({{-50, 300}}, {{-200, 200}}),
                hold_.start(atMc, attacker.ownerFighter.targetSprite)));
    at(26, attacker.effect.endShake());
    at(54, attacker.effect.shine());
    at(78, attacker.removeSelf());
    hitBox("bzatm", 4, 8, {20, -180, 160, 180});
    // Strikes on 14, 24, 34 and 44, two frames each.
    for (int f = 14; f <= 44; f += 10) hitBox("sbs1atm", f, f + 1, {30, -170, 130, 170});
    hitBox("sbs2atm", 50, 53, {20, -200, 160, 200});
    hitBox("sbs3atm", 60, 63, {20, -200, 160, 200});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 77, .x = 90, .y = 0, .size = 230, .color = colours::wood});
    art.mark({.kind = Mark::Kind::Shadow, .from = 2, .to = 77, .x = 90, .y = 0, .size = 200, .color = colours::moss});
    art.mark({.kind = Mark::Kind::Petals, .from = 20, .to = 70, .x = 90, .y = -120, .size = 220, .color = colours::leaf});
}

}  // namespace cloneSummonFighter
