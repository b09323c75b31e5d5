#pragma once
// The three-form fighter's first-form character clip (`mc` of root frame 2): a swordsman's
// moves on one timeline of 1810 frames. Its idle frame makes a staggered opponent hittable
// again and writes the shared hit-stop times; its scripts launch the attack, cool-down and
// space clips, steer the camera and the stage flash, play the pocket-space variants while
// the root's `xr` is 1, and leave the form for the second (frame 294) and the third (frame
// 575). The intro cut flag lives in the movie: once either switch has begun, every intro of
// this form ends at frame 1617.
#include "FormClip.h"

namespace threeFormFighter {

class FirstFormClip : public FormClip {
public:
    RT_CLASS("threeFormFighter::FirstFormClip")
    FirstFormClip();

private:
    kit::Step cutIntros() const;
    kit::Test introsCut() const;
};

}  // namespace threeFormFighter
