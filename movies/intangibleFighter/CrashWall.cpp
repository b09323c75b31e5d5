#include "CrashWall.h"

namespace intangibleFighter {

CrashWall::CrashWall(WallSide side)
    : WallClip({.impact = {.shakeX = 3, .shakeY = 1, .flashes = 0, .slow = 0},
                .hitBox = side == WallSide::Back ? "k12atm" : "k120atm",
                .frames = 40,
                .color = 0xB9A7E8}) {
    at(1, attacker.moveToTarget(0, 0), toBack(), crashMark(999), attacker.effect.shake(5, 2));
    at(side == WallSide::Back ? 36 : 37, crashMark(0));
}

kit::Step CrashWall::crashMark(int value) const {
    return [this, value] {
        if (attacker.ref().resolve()) attacker.ownerFighter.self.put("hwall", value);
    };
}

}  // namespace intangibleFighter
