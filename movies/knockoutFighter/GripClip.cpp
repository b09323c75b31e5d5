/*
 * Draws a glow and a ring and lays a hit box over frames 3 to 6 that spans x -40 to 160, so an
 * opponent 100 px ahead is inside it.
 */
#include "GripClip.h"

#include "KnockoutLook.h"

namespace knockoutFighter {

using kit::Mark;
using kit::Slot;
using L = KnockoutLook;

// The parent is passed as a function because the clip has none yet while being constructed;
// parentMachine_ is built from parent_, so parent_ must stay declared first.
GripClip::GripClip()
    : AttackClip(73),
      parent_([this] { return rt::ObjectPtr(parent()); }, "the grip's display parent"),
      parentMachine_(kit::EngineRef(parent_, "$mc_ctrler")) {
    at(2, attacker.ownerMachine.closes(Slot::bisha));
    at(19, parentMachine_.move(0.5, 0));
    at(42, parentMachine_.stopMove());
    at(57, parentMachine_.move(0, -1));
    at(71, attacker.endAct());
    art.underMark({.kind = Mark::Kind::Aura, .from = 2, .to = 71, .x = 0, .y = -60, .size = 60, .color = L::emberColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 71, .x = 60, .y = -60, .size = 90, .color = L::tideColor});
    // Thrown 100 px short of the opponent, the ring reaches forward to where it stands.
    hitBox("ybs7atm", 3, 6, {-40, -130, 200, 130});
}

}  // namespace knockoutFighter
