#pragma once
// One still picture of the companion (its idle section's `zl`, hovering with folded
// wings, and `yd`, flapping), which the companion's per-tick handler shows one at a time.
#include "DrawnClip.h"
#include "Pose.h"

namespace batFighter {

struct BatPoseClip : kit::DrawnClip {
    RT_CLASS("batFighter::batPoseClip")
    BatPoseClip() : BatPoseClip(false) {}
    explicit BatPoseClip(bool flying);

protected:
    // Its one frame shows the picture (a drawn clip's frame 1 is otherwise blank).
    void paintFrame(int) override { art.paint(graphics, 1); }
};

}  // namespace batFighter
