#include "CinematicFighterMovie.h"

#include "CinematicClip.h"
#include "CinematicRoot.h"
#include "HiddenBackground.h"
#include "HitHard.h"
#include "LateSpark.h"
#include "WallCrackClip.h"
#include "WallHitClip.h"
#include "WallImpactClip.h"

namespace cinematicFighter {

CinematicFighterMovie::CinematicFighterMovie() {
    symbol<CinematicClip>();
    symbol<HitHard>("HitHard");
    symbol<WallHitClip>("Wall");
    symbol<HiddenBackground>("hiddenBackground");
    symbol<WallCrackClip>("wallCrack");
    symbol<WallImpactClip>("wallImpact");
    symbol<LateSpark>("xiao");
    voice("hurt2");
    for (const char* line : {"ultImpact1", "ultImpact2", "ultImpact3", "ultImpact4", "taunt1", "taunt2", "taunt3", "taunt4",
                             "ustk11", "ustk12", "ustk21", "ustk22", "knock1", "knock2", "knock3", "knock4", "knock5",
                             "endQuote1", "endQuote2", "megaQuote11", "megaQuote12", "megaQuote21", "megaQuote22",
                             "introQuote1", "introQuote2", "desFinSnd"})
        voice(line);
    cinematicSymbolsB(*this);
    cinematicSymbolsC(*this);
    rootClass<CinematicRoot>();
}

}  // namespace cinematicFighter

RT_MOVIE(cinematicFighter::CinematicFighterMovie)
