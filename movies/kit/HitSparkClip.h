#pragma once
// A stand fighter's hit spark (`hitEE`): an attack clip without a hit box that the
// character clip's `hitE` makes for each landed blow of a barrage (StandStrikes). On its
// frame 1 it may leave the stage's bounds, stands on the opponent 34 px above its origin
// and shakes the screen with the owner root's `shakeX` and `shakeY` (what `hitE` stored);
// the engine ends it like every attack clip.
//
//   symbol<kit::HitSparkClip>("hitEE");
#include <cstdint>

#include "AttackClip.h"

namespace kit {

struct HitSpark {
    int frames = 10;
    uint32_t color = 0xFFFFFF;
};

class HitSparkClip : public AttackClip {
public:
    RT_CLASS("kit::HitSparkClip")
    HitSparkClip() : HitSparkClip(HitSpark{}) {}
    explicit HitSparkClip(HitSpark options);
};

}  // namespace kit
