#pragma once
// The launch clips of the throws, rushes and slams, one family: "dcmc" plays in place,
// "dm" and "dmm" put themselves behind every sprite of their layer and remove themselves at
// frame 33; each shakes the screen at frame 2. "dmm" carries the hit "zh3bs1atm".
#include "AttackClip.h"

namespace intangibleFighter {

enum class LaunchKind { InPlace, Behind, BehindWithHit };

struct LaunchClip : kit::AttackClip {
    RT_CLASS("intangibleFighter::LaunchClip")
    LaunchClip() : LaunchClip(LaunchKind::InPlace) {}
    explicit LaunchClip(LaunchKind kind);
};

// One kind as a symbol class of its own ("dcmc", "dm", "dmm").
template <LaunchKind K>
struct LaunchClipOf : LaunchClip {
    LaunchClipOf() : LaunchClip(K) {}
};

}  // namespace intangibleFighter
