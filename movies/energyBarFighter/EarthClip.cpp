/*
 * Plays a short ground effect that manages its own stay in the fight.
 */
#include "EarthClip.h"

#include "EnergyLook.h"

namespace energyBarFighter {

EarthClip::EarthClip() : AttackClip(27) {
    // Registration comes first because the next step needs the attack controller that joining the
    // fight provides.
    at(1, registerSelf(), attacker.setCrossMap(true));
    at(25, attacker.removeSelf());
    art.underMark({.kind = kit::Mark::Kind::Crack, .from = 2, .to = 24, .x = 0, .y = 0, .size = 140, .color = EnergyLook::stone});
    art.mark({.kind = kit::Mark::Kind::Rock, .from = 2, .to = 14, .x = 20, .y = -20, .size = 60, .color = EnergyLook::stone});
}

}  // namespace energyBarFighter
