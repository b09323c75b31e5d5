/*
 * Registers the three clip classes as symbols and names the root class, then the closing macro
 * hands the movie to the runtime.
 */
#include "ClockHoldFighterMovie.h"

#include "ClockHoldClip.h"
#include "ClockHoldEffects.h"
#include "ClockHoldRoot.h"
#include "HeldHourClip.h"

namespace clockHoldFighter {

ClockHoldFighterMovie::ClockHoldFighterMovie() {
    symbol<ClockHoldClip>();
    symbol<HeldHourClip>();
    symbol<HourOverlay>();
    rootClass<ClockHoldRoot>();
}

}  // namespace clockHoldFighter

RT_MOVIE(clockHoldFighter::ClockHoldFighterMovie)
