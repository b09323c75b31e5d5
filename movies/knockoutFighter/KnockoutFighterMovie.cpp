#include "KnockoutFighterMovie.h"

#include "GripClip.h"
#include "KnockoutClip.h"
#include "KnockoutLook.h"
#include "KnockoutRoot.h"
#include "SlamClip.h"

namespace knockoutFighter {

KnockoutFighterMovie::KnockoutFighterMovie() {
    symbol<KnockoutClip>();
    symbol<GripClip>();
    symbol<SlamClip>();
    face("bsface3", KnockoutLook::figure);
    voice("snd_hurt2");
    rootClass<KnockoutRoot>();
}

}  // namespace knockoutFighter

RT_MOVIE(knockoutFighter::KnockoutFighterMovie)
