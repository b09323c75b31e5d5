/*
 * Fills the movie's tables once, at construction: clip classes by type, a few template clips by
 * name, then the root class.
 */
#include "ShieldFighterMovie.h"

#include "CurseMark.h"
#include "CutIn.h"
#include "ShieldClip.h"
#include "ShieldLook.h"
#include "ShieldRoot.h"
#include "ShieldWall.h"
#include "SparkClip.h"
#include "SpecialBanClip.h"

namespace shieldFighter {

ShieldFighterMovie::ShieldFighterMovie() {
    symbol<ShieldClip>();
    symbol<Ult1>();
    symbol<Ult2>();
    symbol<Ult3>();
    symbol<SpecialBanClip>();
    symbol<CurseMark>();
    symbol<ShieldWall>();
    for (const char* spark : {"xiao", "xiao2"}) symbol<kit::SparkClip>(spark);
    symbol<kit::BackClip>("nbmn");
    // The explicit `this->` is needed, since the loop variable `face` hides the method; one figure
    // function serves all four pictures.
    for (const char* face : {"bsface1", "bsface2", "bsface3", "bsface4"}) this->face(face, ShieldLook::figure);
    voice("snd_hurt1");
    rootClass<ShieldRoot>();
}

}  // namespace shieldFighter

RT_MOVIE(shieldFighter::ShieldFighterMovie)
