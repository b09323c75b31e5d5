#pragma once
// The second special's wall of roots ("wj", hit id `zh2`): an attack clip that keeps the
// owner's second special closed until its frame 150 (reopened then only while the owner
// stands in "站立"), shakes the screen from frame 5 to 40 and, from frame 38 on, pushes an
// opponent that touches its child "wall" 10 px a stage frame away from the line 5 px ahead
// of its origin, lifting one that is in the air and low enough by 10 px.
#include "CoolDownClip.h"
#include "Watch.h"

namespace cloneSummonFighter {

class WallPushClip : public kit::CoolDownClip {
public:
    RT_CLASS("cloneSummonFighter::WallPushClip")
    WallPushClip();

    static constexpr double PUSH = 10;

private:
    void targetWall();

    kit::Watch pushing{*this, [this] { targetWall(); }};
};

}  // namespace cloneSummonFighter
