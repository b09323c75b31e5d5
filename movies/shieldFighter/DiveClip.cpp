/*
 * Scripts a plunging attack in two parts, a fall with its own hit box and, from the landing label
 * on, an impact with another.
 */
#include "DiveClip.h"

#include "ShieldLook.h"

namespace shieldFighter {

using kit::Mark;
using L = ShieldLook;

DiveClip::DiveClip() : AttackClip(97) {
    labels({{30, "luodi"}});
    at(3, attacker.move(25, 25), attacker.setTouchFloor("luodi"));
    // Reached only if no landing has jumped past it to frame 30; without it a miss would play on
    // into the impact.
    at(29, attacker.removeSelf());
    at(31, attacker.effect.shake(3, 3));
    at(32, attacker.move(0, 0));
    during(33, 54, attacker.effect.shake(0, 1));
    at(58, attacker.effect.shake(4, 4));
    at(92, attacker.removeSelf());
    at(95, attacker.endAct());
    // Ends on 28, the last frame before the exit of a miss.
    hitBox("tzatm", 3, 28, {-40, -80, 80, 80});
    hitBox("kk6atm", 31, 60, {-90, -90, 180, 90});
    art.mark({.kind = Mark::Kind::Bolt, .from = 3, .to = 28, .x = 0, .y = -40, .size = 70, .angle = 45, .color = L::bronzeColor});
    art.mark({.kind = Mark::Kind::Crack, .from = 30, .to = 92, .x = 0, .y = -5, .size = 130, .color = L::earthColor});
    art.mark({.kind = Mark::Kind::Shards, .from = 30, .to = 60, .x = 0, .y = -50, .size = 90, .color = L::bronzeColor});
}

}  // namespace shieldFighter
