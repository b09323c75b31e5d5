#pragma once
// The library clips `tchwall` and `zqlo` (one class, registered under both names): an
// attack clip without hit boxes that keeps to the stage (no crossing its edges), stands
// behind every other sprite of the player layer on its first two frames, switches the
// opponent's gravity off on frame 3 (it stays off until the opponent's own action machine
// turns it on again) and takes itself out of the fight on frame 40.
#include "AttackClip.h"

namespace gateFighter {

class WallHoldClip : public kit::AttackClip {
public:
    RT_CLASS("gateFighter::WallHoldClip")
    WallHoldClip();

private:
    // The opponent's action machine, reached through the owner's controller.
    const kit::EngineRef targetMachine_{attacker.ownerFighter.target, "$mc_ctrler"};
};

}  // namespace gateFighter
