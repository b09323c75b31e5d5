#pragma once
// The flourish `sfts` (class `Timeline_10`): a knife twirl that hits nothing, in one of two
// variants drawn at random on frame 1: the short one (frames 1 to 10) or, from the label
// "2", the long one (11 to 25); each removes itself at its end.
#include "AttackClip.h"

namespace knifeStopFighter {

class FlourishClip : public kit::AttackClip {
public:
    RT_CLASS("knifeStopFighter::Timeline_10")
    FlourishClip();

    // The variant a random fraction in [0, 1) draws: 1 (the label "2") or 2 (play on).
    static int variant(double fraction);
};

}  // namespace knifeStopFighter
