#pragma once
// A small bomb of the raid (`hb`): it falls straight down at 15 px a frame, its casing
// (`boomjcatm`, also the box that feels for the opponent) petrifying what it grazes, and
// bursts (`boomatm`) on the floor or on the first opponent it touches, in the air too.
#include "AttackClip.h"

namespace bombRain {

struct SmallBombClip : kit::AttackClip {
    RT_CLASS("bombRainAssist::SmallBombClip")
    SmallBombClip();
};

}  // namespace bombRain
