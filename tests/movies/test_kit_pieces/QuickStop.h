#pragma once
#include "TimeStopClip.h"

namespace kitpieces {

// A time stop of the compact fighter's form, released on frame 40 and ended on 45.
struct QuickStop : kit::TimeStopClip {
    RT_CLASS("test.kitpieces::stopcall")
    QuickStop();
};

}  // namespace kitpieces
