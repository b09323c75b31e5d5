#pragma once
// The finisher's grip ("aabb"): a teal ring of force the fighter throws 100 px short of
// the opponent, holding whoever it catches for five seconds ("ybs7"). On frame 2 it closes
// its owner's super slot; frame 71 ends its attack. Frames 19, 42 and 57 steer the action
// machine of its display parent (a drift of 0.5 px, a stop, a rise of 1 px), which in the
// fight is the player layer and keeps none: each of those calls fails, ending its frame's
// script, and the fight skips the clip's hit boxes for that tick.
#include "AttackClip.h"
#include "EngineRef.h"
#include "MachineCalls.h"

namespace knockoutFighter {

struct GripClip : kit::AttackClip {
    RT_CLASS("knockoutFighter::GripClip")
    GripClip();

private:
    const kit::EngineRef parent_;
    const kit::MachineCalls parentMachine_;
};

}  // namespace knockoutFighter
