/*
 * Registers by name what the root refers to: the clips, portraits and voices, then the root class
 * itself. The portrait and voice names must match those in KnifeRoot.cpp.
 */
#include "KnifeStopMovie.h"

#include "KnifeFirstClip.h"
#include "KnifeLook.h"
#include "KnifeRoot.h"
#include "KnifeSecondClip.h"

namespace knifeStopFighter {

KnifeStopMovie::KnifeStopMovie() {
    symbol<KnifeFirstClip>();
    symbol<KnifeSecondClip>();
    face("bsface1", [] { return KnifeLook::first().figure; });
    face("bsface2", [] { return KnifeLook::second().figure; });
    for (const char* sound : {"snd_hurt1", "snd_hurt2"}) voice(sound);
    rootClass<KnifeRoot>();
}

}  // namespace knifeStopFighter

RT_MOVIE(knifeStopFighter::KnifeStopMovie)
