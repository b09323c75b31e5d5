/*
 * Registers under fixed names what the fighter's clips look up at run time: symbols, library
 * clips, voices and the root class. `symbol` covers classes built without arguments, while
 * `library` binds constructor arguments to a name, so one class can serve several symbols. The two
 * calls near the end let the move files add their own.
 */
#include "CinematicFighterMovie.h"

#include "CinematicClip.h"
#include "CinematicCoolDown.h"
#include "CinematicRoot.h"
#include "CinematicTimeStop.h"
#include "GroundCrack.h"
#include "HiddenBackground.h"
#include "HitHard.h"
#include "LateSpark.h"
#include "NumberDisplay.h"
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
    library<CinematicTimeStop>("stopTime");
    library<GroundCrack>("Crack");
    // The number is the clip's `until`: with 20, the slot stays closed through frame 20 and the
    // clip leaves on 24.
    library<CinematicCoolDown>("coolDownAttack", kit::Slot::attack, 16);
    library<CinematicCoolDown>("coolDownSkill1", kit::Slot::skill1, 20);
    library<CinematicCoolDown>("coolDownSkill2", kit::Slot::skill2, 20);
    library<CinematicCoolDown>("coolDownZhao1", kit::Slot::zhao1, 20);
    library<CinematicCoolDown>("coolDownZhao2", kit::Slot::zhao2, 40);
    library<CinematicCoolDown>("coolDownZhao3", kit::Slot::zhao3, 20);
    library<CinematicCoolDown>("coolDownBishaUP", kit::Slot::bishaUP, 50);
    // Level 2, for example, gives "showNumber2" and its mirrored twin "showNumber2b".
    for (int level = 1; level <= 3; ++level) {
        library<NumberDisplay>("showNumber" + std::to_string(level), level, false);
        library<NumberDisplay>("showNumber" + std::to_string(level) + "b", level, true);
    }
    library<NumberDisplay>("showNumberCancel", 0, false);
    voice("hurt2");
    // Each name is a family followed by its variant, so `playVoice("knock", 1, 5)` needs "knock1"
    // to "knock5" here; raising a count there calls for new entries.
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
