/*
 * Rolls a stone wave along an 85-frame timeline, where timed steps change its speed and shake the
 * screen while four short boxes strike in turn.
 */
#include "WaveClip.h"

#include "EnergyLook.h"
#include "GameSprites.h"

namespace energyBarFighter {

using kit::Mark;

WaveClip::WaveClip() : AttackClip(85) {
    at(1, [this] {
        kit::sprites::setAlive(kit::sprites::own(*this), false);
    });
    at(11, attacker.effect.startShake(2, 2));
    at(12, attacker.move(11, 0), attacker.damping(0.12, 0));
    at(36, attacker.effect.startShake(2, 2));
    at(43, attacker.move(5, 0));
    // The shake begun on frame 11 has no end of its own, so this one step closes both.
    at(49, attacker.effect.endShake());
    at(55, attacker.move(0, 0));
    at(83, attacker.removeSelf());
    // The boxes grow from 110 by 90 to 130 by 110, with the lower edge kept at 0.
    hitBox("sbs2atm", 14, 15, {-20, -90, 110, 90});
    hitBox("sbs3atm", 24, 25, {-20, -90, 110, 90});
    hitBox("sbs6atm", 38, 39, {-20, -100, 120, 100});
    hitBox("sbs8atm", 50, 51, {-20, -110, 130, 110});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 82, .x = 30, .y = -30, .size = 80, .color = EnergyLook::stone});
    art.mark({.kind = Mark::Kind::Smoke, .from = 11, .to = 60, .x = -20, .y = -10, .size = 70, .color = EnergyLook::stone});
    art.mark({.kind = Mark::Kind::Crack, .from = 12, .to = 82, .x = 0, .y = 0, .size = 90, .color = EnergyLook::violet});
}

}  // namespace energyBarFighter
