/*
 * Plays a clone's dash, thrust and sweep over 28 frames, striking under the hit name its creator
 * gives it.
 */
#include "CloneClip.h"

#include "StaffLook.h"

namespace staffFighter {

using kit::Mark;
using L = StaffLook;

CloneClip::CloneClip(const std::string& hitId, std::optional<CloneGlide> glide) : AttackClip(28) {
    art.actor(L::clone(), {{2, L::dash()}, {6, L::thrust()}, {14, L::sweep()}, {24, L::stance()}});
    art.underMark({.kind = Mark::Kind::Smoke, .from = 2, .to = 26, .x = -20, .y = -50, .size = 70, .color = L::inkColor});
    art.mark({.kind = Mark::Kind::Slash, .from = 6, .to = 16, .x = 60, .y = -70, .size = 80, .angle = 20, .color = L::jadeColor});
    // The box over the slash, at the height of a standing body.
    strike(hitId, 6, 9, 150, 110, kit::Figure::Joint::Hip, 0, 75, -10);
    // The art and the strike are already set up, so a clone without a glide still hits but gets no
    // movement script; the frames and speeds of a glide come from the creator.
    if (!glide) return;
    at(glide->moveFrame, attacker.move(glide->speed, 0));
    at(glide->dampingFrame, attacker.damping(glide->damping, 0));
    at(glide->endActFrame, attacker.endAct());
}

}  // namespace staffFighter
