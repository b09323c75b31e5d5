#pragma once
// The holder of the twelve range boxes ("AImain"): frame 1 is empty and stops; frame 2,
// which the engine measures, holds every box.
#include "rt/MovieClip.h"

namespace testfighter {

struct TestRangeBoxes : rt::MovieClip {
    RT_CLASS("test.fighter::TestRangeBoxes")
    TestRangeBoxes();
};

}  // namespace testfighter
