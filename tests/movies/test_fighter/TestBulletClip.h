#pragma once
// The test fighter's bullet: every bullet label in the order of a flight ("loop_start",
// "loop" which jumps back to its start, "hit", "hit_over", "timeout", "remove") and the
// hit box "main" while it flies.
#include "rt/MovieClip.h"

namespace testfighter {

struct TestBulletClip : rt::MovieClip {
    RT_CLASS("test.fighter::TestBulletClip")
    TestBulletClip();
};

}  // namespace testfighter
