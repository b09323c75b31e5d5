#pragma once
#include "TimeStopClip.h"

namespace kitpieces {

// A time stop with the later fighters' changes: a lower-case flag, the clock held and the
// opponent's damage taken at the release.
struct ClockStop : kit::TimeStopClip {
    RT_CLASS("test.kitpieces::ClockStop")
    ClockStop();
};

}  // namespace kitpieces
