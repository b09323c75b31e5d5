/*
 * Runs an 18-frame spike that ends the attacker's act at frame 2, just before its hit box opens at
 * 3; the rocks stay drawn until 16, after the box has closed.
 */
#include "BoneClip.h"

#include "DodgeLook.h"

namespace dodgeFighter {

using kit::Mark;

BoneClip::BoneClip() : AttackClip(18) {
    at(2, attacker.endAct());
    art.underMark({.kind = Mark::Kind::Ring, .from = 2, .to = 10, .x = 0, .y = 0, .size = 40, .color = DodgeLook::glowColor});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 16, .x = 0, .y = 0, .size = 90, .color = DodgeLook::boneColor});
    art.mark({.kind = Mark::Kind::Rock, .from = 3, .to = 16, .x = 14, .y = 0, .size = 55, .color = DodgeLook::boneColor});
    // The box stands on the clip's origin, 90 high and 25 to either side.
    hitBox("gtatm", 3, 13, {-25, -90, 50, 90});
}

}  // namespace dodgeFighter
