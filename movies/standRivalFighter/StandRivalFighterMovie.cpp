/*
 * Registers the movie's symbols, its sound and its root class, then hands the movie to the runtime
 * through RT_MOVIE.
 */
#include "StandRivalFighterMovie.h"

#include "HitSparkClip.h"
#include "LineMarkerClip.h"
#include "RivalKnife.h"
#include "RivalStand.h"
#include "RivalTimeClip.h"
#include "StandRivalClip.h"
#include "StandRivalRoot.h"
#include "WallTouchClip.h"

namespace standRivalFighter {

StandRivalFighterMovie::StandRivalFighterMovie() {
    symbol<StandRivalClip>();
    symbol<RivalStand>("TIMEHALTED_12");
    symbol<KnifeIV>("IV_30");
    symbol<KnifeVII>("VII复制3_31");
    symbol<KnifeVI>("VI复制3_27");
    symbol<KnifeV>("V复制_32");
    symbol<RivalTimeClip>();
    // These strings are the names by which the effects are made, so renaming one here also means
    // changing the place that asks for it.
    symbol<kit::HitSparkClip>("hitEE");
    symbol<kit::WallTouchClip>("TouchWall");
    symbol<kit::LineLeftClip>("lineLeft");
    symbol<kit::LineRightClip>("lineRight");
    voice("rushcry");
    rootClass<StandRivalRoot>();
}

}  // namespace standRivalFighter

RT_MOVIE(standRivalFighter::StandRivalFighterMovie)
