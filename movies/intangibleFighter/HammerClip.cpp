/*
 * Throws a hammer that circles in one of two loops, flight on frames 2 to 14 or strike on 15 to
 * 22, until the floor sends it to frame 23.
 */
#include "HammerClip.h"

#include "IntangibleInk.h"
#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Mark;

HammerClip::HammerClip(HammerThrow how) : AttackClip(40) {
    labels({{2, "飞行"}, {15, "命中"}, {23, "落地"}});
    at(1, attacker.move(how.forward, how.down), attacker.setTouchFloor("落地"), attacker.setHitTarget("sbs1", "命中"));
    at(14, attacker.gotoAndPlay("飞行"));
    // After a strike the clip stays in the strike loop, so "sbs2atm" has replaced "sbsatm" while
    // the checker "sbs1" spans both loops.
    at(22, attacker.gotoAndPlay("命中"));
    at(23, attacker.move(0, 0), attacker.effect.shake(1, 1));

    hitBox("sbs1", 2, 22, {-30, -30, 60, 60});
    hitBox("sbsatm", 2, 14, {-35, -35, 70, 70});
    hitBox("sbs2atm", 15, 22, {-40, -40, 80, 80});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 22, .x = 0, .y = 0, .size = 44, .color = Ink::steel});
    art.mark({.kind = Mark::Kind::Flame, .from = 15, .to = 22, .x = 0, .y = 0, .size = 60, .color = IntangibleLook::fireColor});
    art.underMark({.kind = Mark::Kind::Crack, .from = 23, .to = 38, .x = 0, .y = 0, .size = 90, .color = Ink::steel});
}

}  // namespace intangibleFighter
