#pragma once
// The golem form's grasping hand ("shou", no gravity, put at the opponent): it keeps the
// first skill closed from frame 1 to 90 (opened again then when the owner stands), shakes
// the screen from frame 1 on (until the owner's next neutral or hurt), shakes and flashes
// it on 11 and 41, and strikes as "kj1", "kj10" and "kj12".
#include "CoolDownClip.h"

namespace cloneSummonFighter {

class GraspingHandClip : public kit::CoolDownClip {
public:
    RT_CLASS("cloneSummonFighter::GraspingHandClip")
    GraspingHandClip();
};

}  // namespace cloneSummonFighter
