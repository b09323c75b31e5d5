#pragma once
// The summoning fighter's root: the three hooks, a stop on frame 1 and two form frames.
// Frame 2, the first form, registers its 41 attacks, the summon counter `fs` at 0, the
// three voices and the statistics (HP 1200, energy 200) and hands over the first form's
// clip; frame 3, the golem form, registers its 12 attacks over the first form's records
// of the same id and its statistics, keeping voices, HP, energy and `fs`. The golem clip
// moves the root back to frame 2, which then registers the first form again in full.
//
// Fields: `stoned` (true while a gate clip holds the opponent), `fs` and the constant
// identity marker `IS_dovrenik_risen`.
#include "FighterRoot.h"
#include "NumberField.h"

namespace cloneSummonFighter {

struct CloneSummonRoot : kit::FighterRoot {
    RT_CLASS("cloneSummonFighter::CloneSummonRoot")
    CloneSummonRoot();

    static constexpr int FIRST_FORM = 2;
    static constexpr int GOLEM_FORM = 3;
    // Summons a registration of the first form allows; the next plays the barrier instead.
    static constexpr int SUMMONS = 6;

    kit::NumberField fs{*this, "fs", 0};
};

}  // namespace cloneSummonFighter
