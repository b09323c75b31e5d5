#include "LobbedShurikenClip.h"

#include <cmath>

#include "IntangibleInk.h"
#include "IntangibleLook.h"
#include "rt/Random.h"

namespace intangibleFighter {

using kit::Mark;

LobbedShurikenClip::LobbedShurikenClip() : AttackClip(49) {
    labels({{2, "loop"}, {17, "end"}, {45, "hit"}});
    at(1, [this] { drawArc(); }, attacker.setHitTarget("zh3atm", "hit"),
       [this] { attacker.move(forward_, -rising_.value())(); }, attacker.damping(0, 2), attacker.setTouchFloor("end"));
    at(16, attacker.gotoAndPlay("loop"));
    at(17, attacker.damping(20, 20), attacker.effect.shake(1, 0));
    at(44, attacker.removeSelf());
    at(47, attacker.gotoAndPlay("loop"));

    hitBox("zh3atm", 2, 16, {-18, -18, 36, 36});
    hitBox("zh31atm", 2, 16, {-14, -14, 28, 28});
    hitBox("zh3atm", 45, 47, {-18, -18, 36, 36});
    hitBox("zh31atm", 45, 47, {-14, -14, 28, 28});
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 16, .x = 0, .y = 0, .size = 22, .color = Ink::steel});
    art.mark({.kind = Mark::Kind::Spark, .from = 45, .to = 47, .x = 0, .y = 0, .size = 30, .color = IntangibleLook::veilColor});
    art.underMark({.kind = Mark::Kind::Crack, .from = 17, .to = 40, .x = 0, .y = 0, .size = 40, .color = Ink::steel});
}

void LobbedShurikenClip::drawArc() {
    randomNum1_ = std::floor(rt::random() * 9 + 16);
    randomNum2_ = std::floor(rt::random() * 9 + 26);
    forward_ = randomNum1_.value();
    rising_ = randomNum2_.value();
}

}  // namespace intangibleFighter
