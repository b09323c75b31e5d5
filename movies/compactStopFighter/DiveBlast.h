#pragma once
// The landing blast of the diving air skill (`U`), launched without gravity: from frame 2
// it may leave the stage and plays "nani" should it come down onto the floor; frame 3
// shakes the screen and flashes it white; its box `tz` delivers the attack "tz" from
// frame 3 to 20; it stops counting as attacking at frame 33.
#include "AttackClip.h"

namespace compactStopFighter {

class DiveBlast : public kit::AttackClip {
public:
    RT_CLASS("compactStopFighter::U")
    DiveBlast();
};

}  // namespace compactStopFighter
