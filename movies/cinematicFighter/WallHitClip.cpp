/*
 * Strikes the opponent directly on frame 1, then opens its hit box from frame 2 to 12 while a rock
 * is drawn.
 */
#include "WallHitClip.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;

WallHitClip::WallHitClip() : AttackClip(14) {
    at(1, attacker.ownerFighter.strikeTarget("wallHitbox"));
    hitBox("wallHitbox", 2, 12, {-30, -160, 60, 160});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 12, .x = 0, .y = -80, .size = 120, .color = 0x6A6078});
}

}  // namespace cinematicFighter
