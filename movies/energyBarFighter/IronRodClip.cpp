/*
 * Flies a rod forward until it touches something, then either fades out or goes on to a second
 * strike and the slot's cool-down. Frames 2 to 10 repeat during the flight, and a touch by "atm1"
 * breaks out to 11.
 */
#include "IronRodClip.h"

#include "EnergyLook.h"
#include "GameSprites.h"
#include "HitFreezes.h"

namespace energyBarFighter {

using kit::Mark;

IronRodClip::IronRodClip()
    : CoolDownClip({.slots = {kit::Slot::zhao1}, .from = 41, .until = 74, .reopenOn = {"站立"}, .frames = 77}) {
    labels({{2, "loop"}, {11, "碰到"}, {40, "ok"}});
    at(1, attacker.setCrossMap(true),
       [this] {
           kit::sprites::setAlive(kit::sprites::own(*this), false);
       },
       attacker.move(30, 0), attacker.setHitTarget("atm1", "碰到"));
    at(10, attacker.gotoAndPlay("loop"));
    at(11, attacker.effect.shine(16777215), attacker.move(0, 0), kit::hitFreezes({{6, 300}}));
    // Only a landed "zh10" skips to 40 and on to the second box and the slot closing; otherwise
    // play runs into the removal on 39.
    at(13, kit::when(attacker.justHit("zh10"), attacker.gotoAndPlay("ok")));
    at(39, attacker.removeSelf());
    // The opponent is made hittable again ahead of the box that opens on 44.
    at(41, attacker.move(0, 0), attacker.ownerFighter.targetHittable(), attacker.effect.shake(4, 5));
    at(75, attacker.removeSelf());
    hitBox("atm1", 2, 10, {0, -20, 70, 30});
    hitBox("zh10atm", 11, 12, {-10, -40, 110, 70});
    hitBox("zh11atm", 44, 45, {-30, -60, 130, 100});
    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 38, .x = -40, .y = 0, .size = 10, .color = EnergyLook::stone,
              .toX = 60, .toY = 0});
    art.mark({.kind = Mark::Kind::Crack, .from = 11, .to = 20, .x = 50, .y = 0, .size = 60, .color = EnergyLook::violet});
    art.mark({.kind = Mark::Kind::Aura, .from = 41, .to = 74, .x = 30, .y = 0, .size = 50, .color = EnergyLook::violet});
}

}  // namespace energyBarFighter
