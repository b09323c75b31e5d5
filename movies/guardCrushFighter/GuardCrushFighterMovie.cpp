/*
 * Constructing the movie registers its classes; the wall clip is the one given an explicit name
 * here.
 */
#include "GuardCrushFighterMovie.h"

#include "GuardCrushClip.h"
#include "GuardCrushRoot.h"
#include "WallClip.h"

namespace guardCrushFighter {

GuardCrushFighterMovie::GuardCrushFighterMovie() {
    symbol<GuardCrushClip>();
    symbol<kit::WallClip>("wall1");
    rootClass<GuardCrushRoot>();
}

}  // namespace guardCrushFighter

RT_MOVIE(guardCrushFighter::GuardCrushFighterMovie)
