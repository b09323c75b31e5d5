/*
 * Counts down to its owner's change of form on its own timeline, showing a small ring meanwhile.
 */
#include "ReturnTimer.h"

#include "ThreeFormLook.h"

namespace threeFormFighter {

ReturnTimer::ReturnTimer() : AttackClip(132) {
    at(130, attacker.ownerFighter.doWanKai(2));
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 130, .x = 0, .y = -150, .size = 16,
              .color = ThreeFormLook::voidColor});
}

}  // namespace threeFormFighter
