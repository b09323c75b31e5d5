#include "SpikeClip.h"

#include "PhasingLook.h"

namespace phasingFighter {

using kit::Mark;
using L = PhasingLook;

SpikeClip::SpikeClip(double vx, double vy) : AttackClip(40) {
    labels({{2, "飞行"}, {15, "落地"}, {23, "命中"}});
    at(1, attacker.move(vx, vy), attacker.setTouchFloor("落地"), attacker.setHitTarget("sbs1", "命中"));
    at(14, attacker.gotoAndPlay("飞行"));
    at(22, attacker.gotoAndPlay("命中"));
    at(23, attacker.move(0, 0), attacker.effect.shake(1, 1));

    hitBox("sbs1", 2, 14, {0, -10, 40, 20});
    // A spike flies on its slope until it lands or meets the opponent: it strikes once. The
    // air skill throws three, each striking.
    hitBox("sbsatm", 2, 14, {-30, -20, 60, 40});
    during(3, 14, strikesOnce("sbsatm"));
    repeats("sbsatm", 3);
    repeats("sbs2atm", 3);
    hitBox("sbs2atm", 23, 26, {-50, -60, 100, 70});
    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 14, .x = -40, .y = -20, .size = 12, .color = 0xC8CCD4, .toX = 30, .toY = 10});
    art.mark({.kind = Mark::Kind::Shards, .from = 15, .to = 22, .x = 0, .y = 0, .size = 50, .color = L::barkColor});
    art.mark({.kind = Mark::Kind::Flame, .from = 23, .to = 34, .x = 0, .y = -30, .size = 70, .color = L::veilColor});
}

}  // namespace phasingFighter
