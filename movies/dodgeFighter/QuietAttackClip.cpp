/*
 * Builds a 16 frame effect in three layers: glow and burst start at frame 2 together with
 * `endAct`, the ring follows at 4, and everything drawn ends by 15.
 */
#include "QuietAttackClip.h"

#include "DodgeLook.h"

namespace dodgeFighter {

using kit::Mark;

QuietAttackClip::QuietAttackClip() : AttackClip(16) {
    at(2, attacker.endAct());
    art.underMark({.kind = Mark::Kind::Aura, .from = 2, .to = 15, .x = 0, .y = 0, .size = 30, .color = DodgeLook::glowColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 2, .to = 8, .x = 0, .y = 0, .size = 36, .color = DodgeLook::boneColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 4, .to = 15, .x = 0, .y = 20, .size = 50, .color = DodgeLook::boneColor});
}

}  // namespace dodgeFighter
