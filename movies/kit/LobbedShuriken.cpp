/*
 * Sets up the frame table and hit boxes of a thrown clip whose velocity is drawn once, on frame 1.
 */
#include "LobbedShuriken.h"

#include <cmath>

#include "rt/Random.h"

namespace kit {

LobbedShuriken::LobbedShuriken() : AttackClip(49) {
    labels({{2, "loop"}, {17, "end"}, {45, "hit"}});
    // The move is built inside the lambda, after drawArc, so it reads the drawn values and not the
    // zeros the fields start with.
    at(1, [this] { drawArc(); }, attacker.setHitTarget("zh3atm", "hit"),
       [this] { attacker.move(forward_, -rising_.value())(); }, attacker.damping(0, 2), attacker.setTouchFloor("end"));
    at(16, attacker.gotoAndPlay("loop"));
    at(17, attacker.damping(20, 20), attacker.effect.shake(1, 0));
    at(44, attacker.removeSelf());
    // "loop" stands on frame 2, so the jump skips frame 1 and the arc is kept.
    at(47, attacker.gotoAndPlay("loop"));

    hitBox("zh3atm", 2, 16, {-18, -18, 36, 36});
    hitBox("zh31atm", 2, 16, {-14, -14, 28, 28});
    hitBox("zh3atm", 45, 47, {-18, -18, 36, 36});
    hitBox("zh31atm", 45, 47, {-14, -14, 28, 28});
}

void LobbedShuriken::drawArc() {
    // A random value of 0.5 gives floor(20.5) = 20 here and 30 below.
    randomNum1_ = std::floor(rt::random() * 9 + 16);
    randomNum2_ = std::floor(rt::random() * 9 + 26);
    forward_ = randomNum1_.value();
    rising_ = randomNum2_.value();
}

}  // namespace kit
