#include "SampleMovie.h"

#include "SampleRoot.h"
#include "SampleSpark.h"

namespace sample {

SampleMovie::SampleMovie() {
    symbol<SampleSpark>();
    // Also defined by the application: lookups from this movie must find the application's.
    symbol<SampleSpark>("test.shared::Probe");
    rootClass<SampleRoot>();
}

}  // namespace sample

RT_MOVIE(sample::SampleMovie)
