#pragma once
// The fan storm (`tolvihe`, placed as `nat`): holds the hit boxes `kk` and `kk2`, may leave
// the stage, shakes the screen from frame 2 to 78, and on frame 84 starts its owner's wall
// crash for `kk2` (the owner's character clip, `self.mc` of its fighter controller, by its
// member "HitTheWall").
#include "AttackClip.h"

namespace frameRateFighter {

class TolviheClip : public kit::AttackClip {
public:
    RT_CLASS("frameRateFighter::TolviheClip")
    TolviheClip();

private:
    const kit::EngineRef ownerDisplay_{attacker.ownerFighter.ref(), "self"};
    const kit::EngineRef ownerClip_{ownerDisplay_, "mc"};
};

}  // namespace frameRateFighter
