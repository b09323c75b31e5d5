#include "PhasingWall.h"

#include "PhasingLook.h"

namespace phasingFighter {

namespace {

struct WallKind {
    const char* hitBox;
    int lastFrame;
};

WallKind kindOf(int kind) {
    switch (kind) {
        case 2: return {"k120atm", 37};
        case 3: return {"qiang", 36};
        default: return {"k12atm", 36};
    }
}

}  // namespace

PhasingWall::PhasingWall(int kind)
    : WallClip({.impact = {.shakeX = 3, .shakeY = 1, .flashes = 0, .slow = 0},
                .hitBox = kindOf(kind).hitBox,
                .frames = 40,
                .color = PhasingLook::barkColor}) {
    at(1, attacker.moveToTarget(0, 0), toBack(), crashMark(999), attacker.effect.shake(5, 2));
    at(kindOf(kind).lastFrame, crashMark(0));
}

kit::Step PhasingWall::crashMark(int value) const {
    return [this, value] {
        // Quiet for a wall the fight never took.
        if (attacker.ref().resolve()) attacker.ownerFighter.self.put("hwall", value);
    };
}

}  // namespace phasingFighter
