/*
 * Plays one impact mark: frame 1 hands it to the fight, the frames chosen in MarkLook add flash
 * and depth, and a crack outlasts the short ring.
 */
#include "MoverMark.h"

#include "MoverLook.h"

namespace moverFighter {

using kit::Mark;

MoverMark::MoverMark(MarkLook o) : AttackClip(o.frames) {
    at(1, registerSelf(), attacker.moveToTarget(0, 0), attacker.effect.shake(o.shake, o.shake));
    at(o.shineOn, attacker.effect.shine(0xFFFFFF));
    // Zero means no step is added, so the mark keeps its depth.
    if (o.toBackOn) at(o.toBackOn, toBack());
    art.mark({.kind = Mark::Kind::Crack, .from = 1, .to = o.frames, .x = 0, .y = -50, .size = 110, .color = MoverLook::stoneColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 1, .to = 8, .x = 0, .y = -50, .size = 90, .color = MoverLook::pullColor});
}

}  // namespace moverFighter
