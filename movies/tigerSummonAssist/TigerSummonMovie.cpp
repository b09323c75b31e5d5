/*
 * Registers the tiger's classes and growl and makes the warden's root the movie's root class.
 */
#include "TigerSummonMovie.h"

#include "TigerClip.h"
#include "TigerRoot.h"
#include "TigerSummonRoot.h"

namespace tigerSummon {

TigerSummonMovie::TigerSummonMovie() {
    symbol<TigerRoot>();
    symbol<TigerClip>();
    voice("snd_hurt1");
    rootClass<TigerSummonRoot>();
}

}  // namespace tigerSummon

RT_MOVIE(tigerSummon::TigerSummonMovie)
