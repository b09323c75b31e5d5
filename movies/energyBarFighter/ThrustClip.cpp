/*
 * Pushes a twelve-frame attack clip forward until frame 5, with a wind mark sized at twice its
 * speed: 60 for 30.
 */
#include "ThrustClip.h"

#include "EnergyLook.h"

namespace energyBarFighter {

ThrustClip::ThrustClip(double speed) : AttackClip(12) {
    at(1, registerSelf(), attacker.move(speed, 0), attacker.damping(1, 0));
    at(5, attacker.move(0, 0));
    art.mark({.kind = kit::Mark::Kind::Wind, .from = 2, .to = 10, .x = 20, .y = -60, .size = speed * 2,
              .color = EnergyLook::violet});
}

}  // namespace energyBarFighter
