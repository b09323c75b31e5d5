/*
 * Flashes a spark and a slash on the opponent. Both marks end by frame 7, so the frame held from 8
 * on shows neither.
 */
#include "HitHard.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;

HitHard::HitHard() : AttackClip(12) {
    at(1, attacker.setCrossMap(true), attacker.moveToTarget(-10, -30));
    at(8, attacker.stop());
    art.mark({.kind = Mark::Kind::Spark, .from = 2, .to = 7, .x = 0, .y = 0, .size = 70, .color = CinematicLook::cyan});
    art.mark({.kind = Mark::Kind::Slash, .from = 2, .to = 5, .x = 0, .y = 0, .size = 90, .color = 0xFFFFFF});
}

}  // namespace cinematicFighter
