#pragma once
// The sample movie's root: three frames that play, hooks `bump` (counts in the movie) and
// `parameter` (a load parameter), and an unload hook registered by its first frame.
#include "rt/MovieClip.h"

namespace sample {

struct SampleRoot : rt::MovieClip {
    RT_CLASS("test.sample::SampleRoot")
    SampleRoot();
};

}  // namespace sample
