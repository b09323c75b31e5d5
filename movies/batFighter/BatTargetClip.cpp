#include "BatTargetClip.h"

namespace batFighter {

using kit::Mark;

BatTargetClip::BatTargetClip(bool stick, uint32_t color) : AttackClip(18) {
    if (stick) {
        during(1, 13, attacker.moveToTarget(0, 0));
        at(15, attacker.removeSelf());
    } else {
        at(1, attacker.moveToTarget(0, -10));
    }
    art.mark({.kind = Mark::Kind::Smoke, .from = 2, .to = 16, .x = 0, .y = -50, .size = 110, .color = color});
}

}  // namespace batFighter
