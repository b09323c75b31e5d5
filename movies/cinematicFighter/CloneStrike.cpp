/*
 * Builds one clone's strike from the fighter's own look: a tinted figure in two poses, a shadow, a
 * slash and a brief hit box.
 */
#include "CloneStrike.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;
using L = CinematicLook;

CloneStrike::CloneStrike() : AttackClip(frames) {
    const kit::SketchLook look = CinematicLook::look();
    const kit::Figure shadow{look.figure.build(), look.figure.palette().tinted(L::ink, 0.7)};
    art.actor(shadow, {{2, look.windup}, {4, look.strike}, {10, look.strike}});
    art.underMark({.kind = Mark::Kind::Shadow, .from = 2, .to = 12, .x = 0, .y = 0, .size = 90, .color = L::violet});
    art.mark({.kind = Mark::Kind::Slash, .from = 3, .to = 7, .x = 50, .y = -70, .size = 90, .angle = -30, .color = L::cyan});
    // Opens before the strike pose on frame 4 and closes before the slash ends on 7.
    hitBox("bs1atm", 3, 6, {-10, -130, 120, 120});
}

}  // namespace cinematicFighter
