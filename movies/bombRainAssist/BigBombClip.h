#pragma once
// The raid's big bomb (`xcjx`): it falls straight down at 15 px a frame, knocking aside
// whoever it passes (`bigjcatm`); it goes off only on the floor, in a blast that breaks
// guards (`bigboomatm`) and, thirty ticks later, a second shock wave (`bigzoomatm`).
#include "AttackClip.h"

namespace bombRain {

struct BigBombClip : kit::AttackClip {
    RT_CLASS("bombRainAssist::BigBombClip")
    BigBombClip();
};

}  // namespace bombRain
