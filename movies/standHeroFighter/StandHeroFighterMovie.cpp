/*
 * Ties the fighter's classes to the symbol names under which its clips are made, adds two voices
 * and the root class, and hands the movie to the runtime.
 */
#include "StandHeroFighterMovie.h"

#include "HeroStand.h"
#include "HeroTimeStop.h"
#include "HitSparkClip.h"
#include "LineMarkerClip.h"
#include "StandHeroClip.h"
#include "StandHeroRoot.h"
#include "WallTouchClip.h"

namespace standHeroFighter {

namespace {

// A symbol is registered by type alone, with no arguments, so each side of the stage marker needs
// a type of its own that fixes the flag: true for left, false for right.
struct LineLeft : kit::LineMarkerClip {
    RT_CLASS("standHeroFighter::LineLeft")
    LineLeft() : LineMarkerClip(true) {}
};
struct LineRight : kit::LineMarkerClip {
    RT_CLASS("standHeroFighter::LineRight")
    LineRight() : LineMarkerClip(false) {}
};

// A clip that shakes the screen as it starts, once it is an attack clip of the fighter.
struct ShakeClip : kit::AttackClip {
    RT_CLASS("standHeroFighter::ShakeClip")
    ShakeClip() : AttackClip(8) { at(1, attacker.effect.shake(0, 3)); }
};

}  // namespace

StandHeroFighterMovie::StandHeroFighterMovie() {
    symbol<StandHeroClip>();
    symbol<HeroStand>("HEROSTAND_11");
    symbol<HeroTimeStop>("TIMEHALTED_18");
    symbol<kit::HitSparkClip>("hitEE");
    symbol<kit::WallTouchClip>("TouchWall");
    symbol<LineLeft>("lineLeft");
    symbol<LineRight>("lineRight");
    symbol<ShakeClip>("V_19");
    voice("rushcry");
    voice("zh32");
    rootClass<StandHeroRoot>();
}

}  // namespace standHeroFighter

RT_MOVIE(standHeroFighter::StandHeroFighterMovie)
