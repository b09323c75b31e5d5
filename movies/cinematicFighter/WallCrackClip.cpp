#include "WallCrackClip.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;

WallCrackClip::WallCrackClip()
    : AttackClip(62), faster_(*this, [this] {
          attacker.effect.endBisha()();
          attacker.effect.endShake()();
      }) {
    at(2, attacker.effect.shake(5, 5), attacker.effect.shine(0xFFFFFF), attacker.effect.slowDown(0.5),
       attacker.ownerFighter.strikeTarget("hitWall"), faster_.start());
    at(59, faster_.stop());
    hitBox("hitWall", 2, 10, {-40, -150, 80, 150});
    art.mark({.kind = Mark::Kind::Crack, .from = 2, .to = 60, .x = 0, .y = -70, .size = 190, .angle = 90, .color = 0xE8E0F0});
    art.mark({.kind = Mark::Kind::Shards, .from = 2, .to = 20, .x = 0, .y = -70, .size = 150, .color = CinematicLook::violet});
}

}  // namespace cinematicFighter
