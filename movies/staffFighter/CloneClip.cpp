#include "CloneClip.h"

#include "StaffLook.h"

namespace staffFighter {

using kit::Mark;
using L = StaffLook;

CloneClip::CloneClip(std::optional<CloneGlide> glide) : AttackClip(28) {
    art.actor(L::clone(), {{2, L::dash()}, {6, L::thrust()}, {14, L::sweep()}, {24, L::stance()}});
    art.underMark({.kind = Mark::Kind::Smoke, .from = 2, .to = 26, .x = -20, .y = -50, .size = 70, .color = L::inkColor});
    if (!glide) return;
    at(glide->moveFrame, attacker.move(glide->speed, 0));
    at(glide->dampingFrame, attacker.damping(glide->damping, 0));
    at(glide->endActFrame, attacker.endAct());
    art.mark({.kind = Mark::Kind::Slash, .from = 6, .to = 16, .x = 60, .y = -70, .size = 80, .angle = 20, .color = L::jadeColor});
    strike(glide->hitBox, 6, 16, 90, 70, kit::Figure::Joint::WeaponTip);
}

}  // namespace staffFighter
