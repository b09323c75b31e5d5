#pragma once
// The test fighter's attack clip: it keeps the controller its optional hook delivers and
// shows the hit box of attack "kj1" on its middle frames; the engine removes it at its
// second-to-last frame. Launched, its frame 1 calls that controller.
#include "rt/MovieClip.h"

namespace testfighter {

struct TestAttackClip : rt::MovieClip {
    RT_CLASS("test.fighter::TestAttackClip")
    static constexpr const char* REACHED = "ctrlerReached";
    TestAttackClip();
};

}  // namespace testfighter
