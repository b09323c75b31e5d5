/*
 * Schedules a grab that drains the opponent while carrying it. The constructor lays out the whole
 * run; touchesTarget then decides, as the frames play, whether drain acts and whether the gas is
 * launched, and the handover passes the flower and the gas to the owner.
 */
#include "CarryingClip.h"

#include "MarkClip.h"
#include "PoisonGasClip.h"
#include "SummonColours.h"
#include "interfaces/IGameSprite.h"
#include "rt/Sprite.h"

namespace cloneSummonFighter {

using kit::Mark;

CarryingClip::CarryingClip() : AttackClip(130) {
    const kit::Carry atMc{.followmc = "mc"};
    const kit::Child flower = kit::child<MarkClip>("flower", MarkClip::flower());
    const kit::Child poison = kit::child<PoisonGasClip>("poison");
    place(1, 128, "mc", [] { return rt::make<rt::Sprite>(); }).at(110, -30);
    // "main" stands just on the frames that test it; without it touchesTarget answers false.
    hitBox("main", 36, 109, {40, -160, 160, 170});
    at(1, attacker.setCrossMap(true), toBack(), attacker.effect.startShake(2, 2),
       hold_.start(atMc, attacker.ownerFighter.targetSprite));
    // Launch comes before place because it records the released child that place looks up by name.
    at(11, handover_.launch(flower.at(60, -10), {.gravity = false}), handover_.place("flower", 0, 0));
    at(19, kit::when(attacker.ownerFighter.targetInRange({{-80, 400}}, {{-250, 250}}),
                hold_.start(atMc, attacker.ownerFighter.targetSprite)));
    at(29, attacker.effect.endShake());
    // The two spans leave out frame 53: 17 + 56 frames, so at most 73 HP and 36.5 qi.
    during(36, 52, [this] { drain(); });
    during(54, 109, [this] { drain(); });
    at(36, attacker.effect.startShake(2, 2));
    // The gas starts at the offset of "mc", where the target is held.
    at(53, kit::when([this] { return touchesTarget(); },
                handover_.launch(poison.at(110, -30), {.x = kit::following(0), .y = kit::following(-8), .gravity = false})));
    at(98, attacker.effect.endShake());
    at(100, attacker.effect.shine());
    at(127, attacker.removeSelf());
    hitBox("bzatm", 8, 30, {20, -200, 220, 210});
    // Six boxes of three frames each, starting on 40, 52, 64, 76, 88 and 100; the last ends before
    // "sbs2atm" opens on 104.
    for (int f = 40; f <= 100; f += 12) hitBox("sbs1atm", f, f + 2, {40, -160, 160, 170});
    hitBox("sbs2atm", 104, 108, {20, -200, 220, 210});
    hitBox("sbs3atm", 112, 116, {20, -200, 220, 210});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 126, .x = 110, .y = 0, .size = 240, .color = colours::wood});
    art.mark({.kind = Mark::Kind::Petals, .from = 11, .to = 120, .x = 110, .y = -90, .size = 220, .color = colours::leaf});
    art.mark({.kind = Mark::Kind::Aura, .from = 36, .to = 109, .x = 110, .y = -70, .size = 180, .color = colours::poison});
    art.mark({.kind = Mark::Kind::Blast, .from = 100, .to = 118, .x = 110, .y = -80, .size = 260, .color = colours::jade});
}

// Resolves the target anew on each call; a missing target, display or area counts as no touch.
bool CarryingClip::touchesTarget() const {
    auto target = std::dynamic_pointer_cast<qarn::IGameSprite>(attacker.ownerFighter.targetSprite.resolve());
    auto display = target ? target->getDisplay() : nullptr;
    auto area = getChildByName("main");
    return display && area && area->hitTestObject(*display);
}

void CarryingClip::drain() const {
    if (!touchesTarget()) return;
    targetFighter_.call("loseHp", {1});
    // addQi only builds a step; the second pair of parentheses runs it at once.
    attacker.ownerMachine.addQi(0.5)();
}

}  // namespace cloneSummonFighter
