/*
 * Makes the checked fighter a loadable movie by naming its root class.
 */
#include "CheckedMovie.h"

#include "CheckedRoot.h"

namespace checkedFighter {

CheckedMovie::CheckedMovie() { rootClass<CheckedRoot>(); }

}  // namespace checkedFighter

RT_MOVIE(checkedFighter::CheckedMovie)
