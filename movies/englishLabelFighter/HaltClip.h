#pragma once
// The time stop (`U`, launched by the time-stop move): from its frame 2 to its frame 35 it
// holds the opponent on the frame its clip shows, shuts the opponent's actions and keeps the
// own fighter out of reach; the owner root's `timeHalted` and `fd` are true meanwhile and
// `shiting` until frame 50. At the release the own ultimate slot opens when the opponent
// stands or guards.
#include "TimeStopClip.h"

namespace englishLabelFighter {

struct HaltClip : kit::TimeStopClip {
    RT_CLASS("englishLabelFighter::Symbol1copy2_926")
    HaltClip();
};

}  // namespace englishLabelFighter
