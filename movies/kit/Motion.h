#pragma once
// A few key poses played over a stretch of frames: spread evenly over it, eased between,
// holding the last; a cycle (`loop`) comes back round to its first pose as the stretch
// ends, so a label that loops (a walk, a hover) plays on without a jolt.
//
//   Motion walk{{contactA, passA, contactB, passB}, true};
//   track.motion(18, 28, walk);
#include <vector>

#include "Pose.h"

namespace kit {

struct Motion {
    std::vector<Pose> keys;
    bool loop = false;
};

}  // namespace kit
