#pragma once
// The enhanced up-super's carrying clip (`hzj`), launched as an attacker: from frame 1 it
// holds the owner's current target at its child "mc" on every logic tick (grabbing it
// again on 19 when it is still in reach), sets the flower free on 11, and on 73 of its
// frames from 36 to 109 drains 1 HP from the target and gives the owner 0.5 qi while its
// area "main" touches the target; on 53 that touch instead sets the poison gas on the
// target. Its boxes hit as "bz", "sbs1", "sbs2" and "sbs3"; it leaves on 127.
#include "AttackClip.h"
#include "ChildHandover.h"
#include "ClipCarry.h"

namespace cloneSummonFighter {

class CarryingClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::CarryingClip")
    CarryingClip();

private:
    // Whether "main" touches the owner's current target's display.
    bool touchesTarget() const;
    void drain() const;

    kit::ClipCarry hold_{*this};
    ChildHandover handover_{*this, attacker};
    const kit::EngineRef targetFighter_{attacker.ownerFighter.target, "$fighter_ctrler"};
};

}  // namespace cloneSummonFighter
