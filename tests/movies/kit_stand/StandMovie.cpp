#include "StandMovie.h"

#include "StandHostRoot.h"

namespace kitStand {

StandMovie::StandMovie() { rootClass<StandHostRoot>(); }

}  // namespace kitStand

RT_MOVIE(kitStand::StandMovie)
