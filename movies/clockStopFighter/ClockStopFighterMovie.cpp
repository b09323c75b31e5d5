/*
 * Registers the two clip classes and names the root class on construction; the closing macro
 * exposes the movie.
 */
#include "ClockStopFighterMovie.h"

#include "ClockStopClip.h"
#include "ClockStopRoot.h"
#include "StoppedClockClip.h"

namespace clockStopFighter {

ClockStopFighterMovie::ClockStopFighterMovie() {
    symbol<ClockStopClip>();
    symbol<StoppedClockClip>();
    rootClass<ClockStopRoot>();
}

}  // namespace clockStopFighter

RT_MOVIE(clockStopFighter::ClockStopFighterMovie)
