/*
 * Registers the fighter's clip classes, portrait and root class, then declares the movie to the
 * runtime.
 */
#include "BeamFighterMovie.h"

#include "BeamClip.h"
#include "BeamLook.h"
#include "BeamRoot.h"
#include "BeamRayClip.h"
#include "LaserClip.h"
#include "ShotClip.h"
#include "StompClip.h"

namespace beamFighter {

BeamFighterMovie::BeamFighterMovie() {
    symbol<BeamClip>();
    symbol<BeamRayClip>();
    symbol<LaserClip>();
    symbol<ShotClip>();
    symbol<StompClip>();
    // The name must match the one BeamRoot's form pairs with "赫诺1".
    face("bsface1", [] { return BeamLook::look().figure; });
    rootClass<BeamRoot>();
}

}  // namespace beamFighter

RT_MOVIE(beamFighter::BeamFighterMovie)
