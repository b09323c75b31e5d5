#pragma once
// The time stop `shiting` (298 frames): the opponent frozen through its own controllers from
// frame 4, the owner root's `timehalted` and `fd` true on frames 1 to 278 and false from
// 279, the opponent back in neutral on 295, released and the clip gone on 296. It has no
// hit box and limits its owner in nothing.
#include "TimeStopClip.h"

namespace knifeStopFighter {

class KnifeTimeStop : public kit::TimeStopClip {
public:
    RT_CLASS("knifeStopFighter::shiting")
    KnifeTimeStop();
};

}  // namespace knifeStopFighter
