#pragma once
// The finisher's grip ("aabb"): a teal ring of force the fighter throws 100 px short of
// the opponent, holding whoever it catches for five seconds ("ybs7"). On frame 2 it closes
// its owner's super slot; frame 71 ends its attack. Frames 19, 42 and 57 would steer the
// action machine of its display parent, which in the fight is the player layer and has
// none: they move nothing.
#include "AttackClip.h"

namespace knockoutFighter {

struct GripClip : kit::AttackClip {
    RT_CLASS("knockoutFighter::GripClip")
    GripClip();
};

}  // namespace knockoutFighter
