#pragma once
// A two-frame symbol of the sample movie.
#include "rt/MovieClip.h"

namespace sample {

struct SampleSpark : rt::MovieClip {
    RT_CLASS("test.sample::Spark")
    SampleSpark() : MovieClip(2) {}
};

}  // namespace sample
