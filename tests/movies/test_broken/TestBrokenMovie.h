#pragma once
// A broken fighter movie: a fight built with it fails with the missing hook's error.
#include "rt/Movie.h"

namespace testbroken {

struct TestBrokenMovie : rt::Movie {
    RT_CLASS("test.broken::TestBrokenMovie")
    TestBrokenMovie();
};

}  // namespace testbroken
