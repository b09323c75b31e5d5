#pragma once
// The kite-rider's gust: a whirl that speeds up as it flies along the floor and stops.
#include "AttackClip.h"

namespace cycleWind {

struct CycleWindGust : kit::AttackClip {
    RT_CLASS("cycleWindAssist::CycleWindGust")
    CycleWindGust();
};

}  // namespace cycleWind
