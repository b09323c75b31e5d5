/*
 * Registers the character clip as a symbol and the root as root class.
 */
#include "MoverFighterMovie.h"

#include "MoverClip.h"
#include "MoverRoot.h"

namespace moverFighter {

MoverFighterMovie::MoverFighterMovie() {
    symbol<MoverClip>();
    rootClass<MoverRoot>();
}

}  // namespace moverFighter

RT_MOVIE(moverFighter::MoverFighterMovie)
