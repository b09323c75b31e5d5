#pragma once
// The mark `curse` the last finisher leaves on the HUD: a crimson seal that turns slowly
// in the corner of the screen for as long as the fight lasts.
#include "DrawnClip.h"

namespace shieldFighter {

struct CurseMark : kit::DrawnClip {
    RT_CLASS("shieldFighter::curse")
    CurseMark();
};

}  // namespace shieldFighter
