/*
 * Registers, on construction, the clip classes, portraits, voices and root class under which the
 * movie's content is found.
 */
#include "WallBounceFighterMovie.h"

#include "HeldEffectClip.h"
#include "SparkClip.h"
#include "SpeedLinesClip.h"
#include "WallBounceClip.h"
#include "WallBounceLook.h"
#include "WallBounceRoot.h"

namespace wallBounceFighter {

WallBounceFighterMovie::WallBounceFighterMovie() {
    symbol<WallBounceClip>();
    symbol<SpeedLinesClip>();
    symbol<HeldEffectClip>();
    symbol<kit::SparkClip>("xiao");
    const auto figure = [] { return WallBounceLook::look().figure; };
    // These names must match the face values in WallBounceRoot's form, as the voice names below
    // must match its voices; all four portraits use one figure.
    for (const char* name : {"bsface1", "bsface2", "bsface3", "bsface4"}) face(name, figure);
    for (const char* name : {"snd_hurt", "snd_hurtfly", "snd_die"}) voice(name);
    rootClass<WallBounceRoot>();
}

}  // namespace wallBounceFighter

RT_MOVIE(wallBounceFighter::WallBounceFighterMovie)
