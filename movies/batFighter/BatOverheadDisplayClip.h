#pragma once
// The aura raised over the fighter's head by a dark burst (`灵韵显示`): never a target,
// always facing right, free of the map, standing 60 above the fighter (put there on
// frame 1 and kept there from frame 9 to 39); it leaves at frame 40. Sent to "消失"
// (frame 41) it shows only its vanishing and leaves at frame 44.
#include "AttackClip.h"

namespace batFighter {

class BatOverheadDisplayClip : public kit::AttackClip {
public:
    RT_CLASS("batFighter::batOverheadDisplayClip")
    BatOverheadDisplayClip();

private:
    // The clip's sprite 60 above its owner; on the first frame also never a target, facing right.
    void overOwner(bool firstFrame);
};

}  // namespace batFighter
