/*
 * Runs a projectile in three stages: flight, a counted hold and the release. The stages are steps
 * on frames, while the hold repeats through a watch, so each path out of the loop has to stop the
 * watch.
 */
#include "HoldClip.h"

#include "BoyanLook.h"
#include "Step.h"

namespace threeFormAtmFighter {

using kit::Mark;
using L = BoyanLook;

HoldClip::HoldClip() : AttackClip(86) {
    labels({{34, "hit"}, {40, "loop1"}, {66, "end"}});
    hitBox("pdatm", 2, 32, {-30, -110, 90, 100});
    hitBox("sbs1atm", 34, 37, {-70, -160, 180, 170});
    at(2, attacker.move(18, -2), attacker.setHitTarget("pdatm", "hit"));
    at(33, attacker.removeSelf());
    at(34, attacker.damping(10, 10), loop.set(0));
    at(35, hd_.start());
    at(44, loop.add(1));
    // The count rises on 44 and is tested here, so the sixth pass still plays to its end.
    at(65, kit::either(loop.is(6), attacker.gotoAndPlay("end"), attacker.gotoAndPlay("loop1")));
    at({66, 74, 84}, held_.isApplyG(true), hd_.stop());
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 32, .x = 10, .y = -70, .size = 60, .color = L::amberColor});
    art.mark({.kind = Mark::Kind::Aura, .from = 34, .to = 70, .x = 0, .y = -80, .size = 170, .color = L::amberColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 40, .to = 65, .x = 0, .y = -80, .size = 210, .color = L::lampColor});
}

void HoldClip::hold() {
    // The second pair of brackets runs the step at once.
    held_.isApplyG(false)();
    held_.gotoAndPlay("被打")();
}

}  // namespace threeFormAtmFighter
