/*
 * Launches once on frame 1, then circles between frames 2 and 14 until the floor sends it to frame
 * 15, where it halts and plays out its crack.
 */
#include "DartClip.h"

#include "IntangibleInk.h"

namespace intangibleFighter {

using kit::Mark;

DartClip::DartClip() : AttackClip(30) {
    labels({{2, "飞行"}, {15, "落地"}});
    at(1, attacker.move(20, 20), attacker.setTouchFloor("落地"));
    at(14, attacker.gotoAndPlay("飞行"));
    at(15, attacker.move(0, 0), attacker.effect.shake(1, 2));

    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 14, .x = -24, .y = -24, .size = 8, .color = Ink::steel, .toX = 8, .toY = 8});
    art.underMark({.kind = Mark::Kind::Crack, .from = 15, .to = 28, .x = 0, .y = 0, .size = 40, .color = Ink::steel});
}

}  // namespace intangibleFighter
