/*
 * Registers the movie's clips by class, then its face, voice and root.
 */
#include "DodgeFighterMovie.h"

#include "BoneClip.h"
#include "BoneGauge.h"
#include "DodgeClip.h"
#include "DodgeLook.h"
#include "DodgeRoot.h"
#include "QuakeBoneClip.h"
#include "QuietAttackClip.h"
#include "ReverseMoverClip.h"

namespace dodgeFighter {

DodgeFighterMovie::DodgeFighterMovie() {
    symbol<DodgeClip>();
    symbol<ReverseMoverClip>();
    symbol<QuakeBoneClip>();
    symbol<QuietAttackClip>();
    symbol<BoneClip>();
    symbol<BoneGauge>();
    // Passes the function itself, not a finished figure, so the figure is made when the function
    // is called.
    face("bsface", DodgeLook::figure);
    voice("snd_hurt1");
    rootClass<DodgeRoot>();
}

}  // namespace dodgeFighter

RT_MOVIE(dodgeFighter::DodgeFighterMovie)
