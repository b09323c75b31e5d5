#pragma once
// A pin of the opponent on an attack clip: the owner's current target set onto the clip's
// own sprite, `below` pixels lower, as a step for a watch, which puts it back on every
// stage frame whatever moved it in between (its own motion, gravity, knock-back). Nothing
// without a target or while the clip is off the fight.
//
//   kit::Watch pin{*this, [this] { kit::pinTarget(*this, attacker.ownerFighter, 23)(); }};
#include "FighterCalls.h"
#include "Step.h"
#include "rt/DisplayObject.h"

namespace kit {

Step pinTarget(const rt::DisplayObject& clip, const FighterCalls& owner, double below);

}  // namespace kit
