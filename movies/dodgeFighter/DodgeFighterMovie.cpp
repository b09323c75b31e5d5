#include "DodgeFighterMovie.h"

#include "BoneClip.h"
#include "BoneGauge.h"
#include "DodgeClip.h"
#include "DodgeFace.h"
#include "DodgeRoot.h"
#include "HurtVoice.h"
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
    symbol<DodgeFace>("bsface");
    symbol<HurtVoice>("snd_hurt1");
    rootClass<DodgeRoot>();
}

}  // namespace dodgeFighter

RT_MOVIE(dodgeFighter::DodgeFighterMovie)
