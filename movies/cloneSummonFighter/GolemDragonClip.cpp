/*
 * Flies, halts and bursts on a fixed frame script.
 */
#include "GolemDragonClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

GolemDragonClip::GolemDragonClip() : AttackClip(40) {
    at(1, attacker.move(50, 0), attacker.setCrossMap(true));
    // Sixteen frames at 50 px bring it about 800 px forward; the zero speed then keeps it in place
    // while the wider "kj22atm" box strikes from this same frame to 22.
    at(17, attacker.effect.shake(3, 3), attacker.move(0, 0));
    at(37, attacker.removeSelf());
    hitBox("kj2atm", 2, 14, {-60, -160, 200, 130});
    hitBox("kj22atm", 17, 22, {-80, -200, 240, 200});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 36, .x = 0, .y = -90, .size = 160, .color = colours::stone});
    art.mark({.kind = Mark::Kind::Crack, .from = 17, .to = 36, .x = 0, .y = 0, .size = 220, .color = colours::stone});
}

}  // namespace cloneSummonFighter
