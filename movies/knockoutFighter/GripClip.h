#pragma once
// The finisher's grip ("aabb"): a teal ring of force the fighter throws 100 px short of
// the opponent, holding whoever it catches for five seconds ("ybs7"). On frame 2 it closes
// its owner's super slot. Frames 19, 42 and 57 steer through its display parent's
// `$mc_ctrler`; in the fight that parent is the player layer, which has none, so each of
// those frames fails and moves nothing. Frame 71 ends its attack.
#include "AttackClip.h"
#include "EngineRef.h"
#include "MachineCalls.h"

namespace knockoutFighter {

class GripClip : public kit::AttackClip {
public:
    RT_CLASS("knockoutFighter::GripClip")
    GripClip();

private:
    const kit::EngineRef holder_{[this] { return rt::ObjectPtr(parent()); }, "the grip's parent"};
    const kit::MachineCalls holderMachine_{kit::EngineRef(holder_, "$mc_ctrler")};
};

}  // namespace knockoutFighter
