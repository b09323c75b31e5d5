#include "GripClip.h"

#include "KnockoutLook.h"

namespace knockoutFighter {

using kit::Mark;
using kit::Slot;
using L = KnockoutLook;

GripClip::GripClip() : AttackClip(73) {
    at(2, attacker.ownerMachine.closes(Slot::bisha));
    // Frames 19 (a drift of 0.5), 42 (a stop) and 57 (a rise of 1) address the parent's
    // action machine, which the player layer does not have: no effect.
    at(71, attacker.endAct());
    art.underMark({.kind = Mark::Kind::Aura, .from = 2, .to = 71, .x = 0, .y = -60, .size = 60, .color = L::emberColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 71, .x = 0, .y = -60, .size = 90, .color = L::tideColor});
    hitBox("ybs7atm", 3, 70, {-50, -120, 100, 120});
}

}  // namespace knockoutFighter
