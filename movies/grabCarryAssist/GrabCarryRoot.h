#pragma once
// A goblin rider who reaches for the opponent; once caught, it climbs onto it and rides it
// wherever it goes for a flurry of blows, then hops off.
#include "AssistRoot.h"

namespace grabCarry {

struct GrabCarryRoot : kit::AssistRoot {
    RT_CLASS("grabCarryAssist::GrabCarryRoot")
    GrabCarryRoot();
};

}  // namespace grabCarry
