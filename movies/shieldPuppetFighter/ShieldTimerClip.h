#pragma once
// The shield-duration clip (`盾持续` of the character clip): an attack clip without a hit
// box that may leave the stage (frame 1), raises the owner root's `dunbreak` on frame 450
// (about 15 s after its launch) and lowers it on 451, so the signal stands for one
// animation tick, and takes itself out of the fight on 452. Its label "变化" stands on 451:
// a timer sent there (by the watch that breaks the shield on the signal, or by a new
// charge) lowers the signal, crumbles and leaves, so the signal never outlasts a tick and
// a timer sent on early never raises it.
#include "AttackClip.h"
#include "FlagField.h"

namespace shieldPuppetFighter {

class ShieldTimerClip : public kit::AttackClip {
public:
    RT_CLASS("shieldPuppetFighter::ShieldTimerClip")
    ShieldTimerClip();

private:
    kit::FlagField dunbreak_{attacker.ownerFighter.self, "dunbreak"};
};

}  // namespace shieldPuppetFighter
