/*
 * Exports a movie whose root gives the engine nothing to bind.
 */
#include "TestBrokenMovie.h"

#include "TestBrokenRoot.h"

namespace testbroken {

TestBrokenMovie::TestBrokenMovie() { rootClass<TestBrokenRoot>(); }

}  // namespace testbroken

RT_MOVIE(testbroken::TestBrokenMovie)
