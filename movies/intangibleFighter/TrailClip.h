#pragma once
// A fading after-trail (`Trail`): a wisp of the fighter's mist that removes itself at
// frame 10.
#include "AttackClip.h"

namespace intangibleFighter {

struct TrailClip : kit::AttackClip {
    RT_CLASS("intangibleFighter::TrailClip")
    TrailClip();
};

}  // namespace intangibleFighter
