#pragma once
// The attack controller's operations (an attack clip's `$attacker_ctrler`) as steps, and
// the owner's controllers it leads to: the owner's effects (`effect`), the owner
// fighter's controller and action machine (none for an assist owner).
//
//   at(1, attacker.setCrossMap(true));
//   at(40, attacker.effect.shake(10, 0), attacker.effect.shine(0xFFFFFF), attacker.effect.slowDown(0.5));
//   at(1, attacker.ownerFighter.setTargetVelocity(0, 0));
#include <optional>
#include <string>

#include "EffectCalls.h"
#include "FighterCalls.h"
#include "MachineCalls.h"
#include "SpriteCalls.h"

namespace kit {

class AttackerCalls : public SpriteCalls {
public:
    // The controller in `owner`'s field `field`; a quiet vocabulary does nothing while
    // the clip has no controller (it stands as a picture, never handed to the fight).
    AttackerCalls(rt::Object& owner, std::string field, bool quiet = false);

    // Onto the owner's target, x along the facing, y below it; a none axis left alone.
    Step moveToTarget(std::optional<double> x, std::optional<double> y) const;
    Step stopFollowTarget() const;
    // Lets the sprite leave the stage at the sides and the bottom, or not.
    Step setCrossMap(bool on) const;
    // The owner's test of its target's hurt.
    Test justHit(const std::string& hitId) const;
    // A Boolean field of the owner fighter's root (`timeHalted`); false while unset.
    Test ownerFlag(std::string field) const;

    const EffectCalls effect;
    const FighterCalls ownerFighter;
    const MachineCalls ownerMachine;
};

}  // namespace kit
