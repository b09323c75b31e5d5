#pragma once
// The sample movie: its "static" counter lives in the movie object, so that two loads of
// the file count apart.
#include "rt/Movie.h"

namespace sample {

struct SampleMovie : rt::Movie {
    RT_CLASS("test.sample::SampleMovie")
    SampleMovie();

    int counter = 0;
};

}  // namespace sample
