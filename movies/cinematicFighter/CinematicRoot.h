#pragma once
// The cinematic fighter's root: the three hooks (the fighter controller's `defineAction`
// kept in the field of that name), a stop on frame 1 and its one form on frame 2, which
// registers the 55 attacks, the hurt voice `hurt2` (no knock-down or KO voice, no super
// faces), the statistics (2000 HP and 500 energy, both also the maxima) and hands the
// character clip `mc` to the engine. The time stop writes its flags `timeHalted`, `fd` and
// `shiting` here, the character clip `face` and `run` (the walk counter, 0 when the
// fighter enters the fight).
#include "FighterRoot.h"
#include "NumberField.h"

namespace cinematicFighter {

struct CinematicRoot : kit::FighterRoot {
    RT_CLASS("cinematicFighter::CinematicRoot")
    CinematicRoot();

    kit::NumberField run{*this, "run", 0};
};

}  // namespace cinematicFighter
