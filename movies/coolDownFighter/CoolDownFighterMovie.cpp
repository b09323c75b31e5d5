/*
 * Registers the character clip as a symbol and sets the class of the root.
 */
#include "CoolDownFighterMovie.h"

#include "CoolDownFighterClip.h"
#include "CoolDownRoot.h"

namespace coolDownFighter {

CoolDownFighterMovie::CoolDownFighterMovie() {
    symbol<CoolDownFighterClip>();
    rootClass<CoolDownRoot>();
}

}  // namespace coolDownFighter

RT_MOVIE(coolDownFighter::CoolDownFighterMovie)
