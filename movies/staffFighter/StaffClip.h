#pragma once
// The staff fighter's character clip (`mc` of its root): every pose and move on one
// timeline of 1610 frames, which the engine's action machine jumps between labels and
// steps one frame per animation tick. Its frame scripts steer each move through the
// root's controllers and launch the clone and staff clips; the clip has no fields,
// listeners or operations of its own.
#include "CharacterClip.h"

namespace staffFighter {

class StaffClip : public kit::CharacterClip {
public:
    RT_CLASS("staffFighter::StaffClip")
    StaffClip();
};

}  // namespace staffFighter
