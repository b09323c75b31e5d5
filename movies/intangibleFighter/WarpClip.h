#pragma once
// The warp flash ("sw") left where the fighter vanishes or appears: a violet ripple with a
// ring on the ground, drawn only; the engine ends it.
#include "AttackClip.h"

namespace intangibleFighter {

struct WarpClip : kit::AttackClip {
    RT_CLASS("intangibleFighter::WarpClip")
    WarpClip();
};

}  // namespace intangibleFighter
