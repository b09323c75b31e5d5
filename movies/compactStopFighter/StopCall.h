#pragma once
// The time stop (`stopcall`), launched on frame 504 of the time-stop move: from its frame 2
// the opponent is held and the owner cannot be hit, the root flags `timeHalted` and `fd`
// are true to the release on frame 211 and `shiting` to frame 225; the owner's third
// special stays closed meanwhile. A faint clock face turns where it was launched.
#include "TimeStopClip.h"

namespace compactStopFighter {

struct StopCall : kit::TimeStopClip {
    RT_CLASS("compactStopFighter::stopcall")
    StopCall();
};

}  // namespace compactStopFighter
