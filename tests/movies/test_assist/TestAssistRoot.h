#pragma once
// The test assist's root. Frame 1 is the resting frame and stops; a call plays from frame
// 2, shows the hit box of its attack "fz1" on frames 10 to 14 and ends at frame 39, the
// second-to-last. The hook keeps the assist controller in its root field and registers
// the attack through it.
#include "rt/MovieClip.h"

namespace testassist {

struct TestAssistRoot : rt::MovieClip {
    RT_CLASS("test.assist::TestAssistRoot")
    static constexpr const char* ATTACK = "fz1";
    static constexpr int FRAMES = 40;
    TestAssistRoot();
};

}  // namespace testassist
