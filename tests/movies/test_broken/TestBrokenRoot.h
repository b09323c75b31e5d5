#pragma once
// The broken fighter's root: a resting clip offering none of the hooks the engine binds a
// fighter through.
#include "rt/MovieClip.h"

namespace testbroken {

struct TestBrokenRoot : rt::MovieClip {
    RT_CLASS("test.broken::TestBrokenRoot")
    TestBrokenRoot();
};

}  // namespace testbroken
