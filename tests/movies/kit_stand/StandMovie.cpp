/*
 * Registers the cry, which the stand plays by its class name, and the root that builds both forms.
 */
#include "StandMovie.h"

#include "FixtureStand.h"
#include "StandHostRoot.h"

namespace kitStand {

StandMovie::StandMovie() {
    symbol<RushCry>();
    rootClass<StandHostRoot>();
}

}  // namespace kitStand

RT_MOVIE(kitStand::StandMovie)
