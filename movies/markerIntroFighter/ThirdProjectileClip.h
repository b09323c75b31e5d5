#pragma once
// The third projectile (`zh12b`): it crosses the map's sides and bottom and flies at 25 px
// per 30 Hz frame along its facing from frame 1, its box `zh12batm` standing until its clip
// ends. The movie holds it as a symbol; no script of the fighter launches it.
#include "EffectClip.h"

namespace markerIntroFighter {

class ThirdProjectileClip : public kit::EffectClip {
public:
    RT_CLASS("markerIntroFighter::ThirdProjectileClip")
    ThirdProjectileClip();
};

}  // namespace markerIntroFighter
