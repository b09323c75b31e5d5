/*
 * Registers the symbols the root's form refers to by name: "bsface1", "bsface2" and "snd_hurt1"
 * must match there. Both portraits draw the same figure.
 */
#include "WaterSwordFighterMovie.h"

#include "WaterSwordClip.h"
#include "WaterSwordLook.h"
#include "WaterSwordRoot.h"

namespace waterSwordFighter {

WaterSwordFighterMovie::WaterSwordFighterMovie() {
    symbol<WaterSwordClip>();
    const auto figure = [] { return WaterSwordLook::look().figure; };
    face("bsface1", figure);
    face("bsface2", figure);
    voice("snd_hurt1");
    rootClass<WaterSwordRoot>();
}

}  // namespace waterSwordFighter

RT_MOVIE(waterSwordFighter::WaterSwordFighterMovie)
