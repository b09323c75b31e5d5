/*
 * Exports a movie whose whole content is the assist's root class.
 */
#include "TestAssistMovie.h"

#include "TestAssistRoot.h"

namespace testassist {

TestAssistMovie::TestAssistMovie() { rootClass<TestAssistRoot>(); }

}  // namespace testassist

RT_MOVIE(testassist::TestAssistMovie)
