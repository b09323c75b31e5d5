#include "CloneStrikeClip.h"

#include "StaffLook.h"

namespace staffFighter {

using kit::Mark;
using J = kit::Figure::Joint;
using L = StaffLook;

CloneStrikeClip::CloneStrikeClip() : AttackClip(58) {
    at(51, attacker.endAct());
    art.actor(L::clone(), {{2, L::gather()}, {10, L::dash()}, {16, L::thrust()}, {26, L::spin()}, {34, L::sweep()},
                           {48, L::stance()}});
    art.underMark({.kind = Mark::Kind::Smoke, .from = 2, .to = 54, .x = 0, .y = -50, .size = 90, .color = L::inkColor});
    art.mark({.kind = Mark::Kind::Slash, .from = 16, .to = 24, .x = 70, .y = -70, .size = 110, .angle = 0, .color = L::jadeColor});
    art.mark({.kind = Mark::Kind::Slash, .from = 30, .to = 40, .x = 60, .y = -80, .size = 130, .angle = 100,
              .color = L::goldColor});
    strike("bs1atm", 16, 24, 130, 90, J::WeaponTip);
    strike("bs2atm", 30, 40, 150, 110, J::WeaponTip);
}

}  // namespace staffFighter
