#include "BatTargetBlastClip.h"

#include "BatCompanionLook.h"

namespace batFighter {

using kit::Mark;

BatTargetBlastClip::BatTargetBlastClip() : AttackClip(41) {
    labels({{13, "hit"}});
    jumpsTo("hit");
    const kit::Step onTarget = attacker.moveToTarget(0, 0);
    at(1, onTarget);
    at(2, onTarget, kit::when(attacker.justHit("c_bs1"), [this] { gotoAndPlay(rt::Value("hit")); }));
    at(12, attacker.removeSelf());
    during(22, 34, onTarget);
    at(39, attacker.removeSelf());
    art.mark({.kind = Mark::Kind::Aura, .from = 13, .to = 21, .x = 0, .y = -60, .size = 50, .color = BatCompanionLook::violet});
    art.mark({.kind = Mark::Kind::Blast, .from = 22, .to = 38, .x = 0, .y = -60, .size = 140, .color = BatCompanionLook::blood});
    hitBox("c_bs2atm", 22, 34, {-70, -140, 140, 150});
}

}  // namespace batFighter
