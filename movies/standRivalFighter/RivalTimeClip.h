#pragma once
// The clip the third special and the up-super launch ("TIMEHALTED"): the rival's time stop.
// For three seconds of fight it raises the root's `timeHalted` (the knives hang, the dash
// runs, the third special does nothing more, and opponents that read the flag see it) and
// holds the opponent on its frame while the rival acts; a gold ring of stilled time spreads
// round the fighter with a flash and fades as it lets go.
#include "TimeStopClip.h"

namespace standRivalFighter {

class RivalTimeClip : public kit::TimeStopClip {
public:
    RT_CLASS("standRivalFighter::RivalTimeClip")
    RivalTimeClip();
};

}  // namespace standRivalFighter
