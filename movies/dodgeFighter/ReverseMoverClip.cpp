/*
 * Starts a single backward move at frame 2 and draws the figure going from sway to hurt, with a
 * burst from frame 8 as it breaks up.
 */
#include "ReverseMoverClip.h"

#include "DodgeLook.h"

namespace dodgeFighter {

using kit::Mark;

ReverseMoverClip::ReverseMoverClip() : AttackClip(12) {
    at(2, attacker.move(-50, 0));
    art.underMark({.kind = Mark::Kind::Aura, .from = 2, .to = 11, .x = 0, .y = -60, .size = 34, .color = DodgeLook::glowColor});
    art.actor(DodgeLook::figure(), {{2, DodgeLook::sway()}, {11, DodgeLook::hurt()}}, 2, 8);
    art.mark({.kind = Mark::Kind::Blast, .from = 8, .to = 11, .x = 0, .y = -60, .size = 30, .color = DodgeLook::boneColor});
}

}  // namespace dodgeFighter
