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

namespace {

struct LineLeft : kit::LineMarkerClip {
    RT_CLASS("standRivalFighter::LineLeft")
    LineLeft() : LineMarkerClip(true) {}
};
struct LineRight : kit::LineMarkerClip {
    RT_CLASS("standRivalFighter::LineRight")
    LineRight() : LineMarkerClip(false) {}
};

}  // namespace

StandRivalFighterMovie::StandRivalFighterMovie() {
    symbol<StandRivalClip>();
    symbol<RivalStand>("TIMEHALTED_12");
    symbol<KnifeIV>("IV_30");
    symbol<KnifeVII>("VII复制3_31");
    symbol<KnifeVI>("VI复制3_27");
    symbol<KnifeV>("V复制_32");
    symbol<RivalTimeClip>();
    symbol<kit::HitSparkClip>("hitEE");
    symbol<kit::WallTouchClip>("TouchWall");
    symbol<LineLeft>("lineLeft");
    symbol<LineRight>("lineRight");
    voice("rushcry");
    rootClass<StandRivalRoot>();
}

}  // namespace standRivalFighter

RT_MOVIE(standRivalFighter::StandRivalFighterMovie)
