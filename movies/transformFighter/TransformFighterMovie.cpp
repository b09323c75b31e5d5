/*
 * Registers both form clips as symbols, pairs four super-move faces with figure builders (bsface1
 * and bsface2 draw the sword figure, bsface3 and bsface4 the storm one), then adds the voices and
 * sets the root.
 */
#include "TransformFighterMovie.h"

#include "StormFormClip.h"
#include "SwordFormClip.h"
#include "TransformLook.h"
#include "TransformRoot.h"

namespace transformFighter {

TransformFighterMovie::TransformFighterMovie() {
    symbol<SwordFormClip>();
    symbol<StormFormClip>();
    const auto sword = [] { return TransformLook::sword().figure; };
    const auto storm = [] { return TransformLook::storm().figure; };
    face("bsface1", sword);
    face("bsface2", sword);
    face("bsface3", storm);
    face("bsface4", storm);
    for (const char* v : {"snd_hurt1", "snd_hurt2", "snd_hurt3", "snd_die"}) voice(v);
    rootClass<TransformRoot>();
}

}  // namespace transformFighter

RT_MOVIE(transformFighter::TransformFighterMovie)
