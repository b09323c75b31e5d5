#include "CloneStrikeClip.h"

#include "StaffLook.h"

namespace staffFighter {

using kit::Mark;
using J = kit::Figure::Joint;
using L = StaffLook;

CloneStrikeClip::CloneStrikeClip() : AttackClip(58) {
    at(51, attacker.endAct());
    // After the first blow has thrown the opponent back, the clone dashes after it for the
    // second.
    const auto ahead = [](kit::Pose p, double x) {
        p.x = x;
        return p;
    };
    art.actor(L::clone(), {{2, L::gather()}, {10, L::dash()}, {16, L::thrust()}, {24, L::thrust()}, {28, ahead(L::dash(), 150)},
                           {32, ahead(L::spin(), 300)}, {36, ahead(L::sweep(), 300)}, {48, ahead(L::stance(), 300)}});
    art.underMark({.kind = Mark::Kind::Smoke, .from = 2, .to = 54, .x = 0, .y = -50, .size = 90, .color = L::inkColor});
    art.mark({.kind = Mark::Kind::Slash, .from = 16, .to = 24, .x = 70, .y = -70, .size = 110, .angle = 0, .color = L::jadeColor});
    art.mark({.kind = Mark::Kind::Slash, .from = 30, .to = 40, .x = 360, .y = -80, .size = 130, .angle = 100,
              .color = L::goldColor});
    strike("bs1atm", 16, 19, 130, 90, J::WeaponTip);
    // The spinning blow's box over its slash in front (the staff's tip points back then).
    strike("bs2atm", 30, 33, 200, 120, J::Hip, 0, 60, -10);
}

}  // namespace staffFighter
