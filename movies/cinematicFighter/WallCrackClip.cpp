/*
 * Adds a direct strike, a hit box and a per-frame watch to the stock wall impact.
 */
#include "WallCrackClip.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;

WallCrackClip::WallCrackClip()
    : WallClip({.impact = {.shakeX = 5, .shakeY = 5}, .impactOn = 2, .frames = 62, .color = 0xE8E0F0}),
      faster_(*this, [this] {
          // Each call builds a step and the second pair of parentheses runs it at once.
          ownerEffect.endBisha()();
          ownerEffect.endShake()();
      }) {
    at(2, attacker.ownerFighter.strikeTarget("hitWall"), faster_.start());
    // Stopped before the clip's 62 frames run out.
    at(59, faster_.stop());
    hitBox("hitWall", 2, 10, {-40, -150, 80, 150});
    art.mark({.kind = Mark::Kind::Shards, .from = 2, .to = 20, .x = 0, .y = -70, .size = 150, .color = CinematicLook::violet});
}

}  // namespace cinematicFighter
