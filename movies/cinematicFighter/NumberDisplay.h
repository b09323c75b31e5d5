#pragma once
// The up-super's counter displays: `display1` to `display3` (and their mirrored forms
// `display1b` to `display3b`) show the counter's level as that many lit diamonds and take
// themselves out at frame 29; `cancel` (the counter answered by a hit) shows a broken
// ring and goes at frame 15.
#include "AttackClip.h"

namespace cinematicFighter {

class NumberDisplay : public kit::AttackClip {
public:
    RT_CLASS("cinematicFighter::showNumber")
    // The level 1 to 3 (0: the cancel display), drawn toward the side it faces.
    NumberDisplay(int level, bool mirrored);
};

}  // namespace cinematicFighter
