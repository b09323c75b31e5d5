#pragma once
// The wall-crash fighter's root: the three hooks, a stop on frame 1 and one form frame,
// frame 2, which registers the fighter's 56 attacks, its four super-move faces (only
// "岚生1" is shown), one voice for hurt, knock-down and death, and four statistics, and
// hands the character clip `mc` to the engine. The clip keeps its fields `face` and `run`
// on this root; the walk's quick-tap counter `run` is 0 as the fighter enters the fight.
#include "FighterRoot.h"
#include "NumberField.h"

namespace wallCrashFighter {

struct WallCrashRoot : kit::FighterRoot {
    RT_CLASS("wallCrashFighter::WallCrashRoot")
    WallCrashRoot();

    kit::NumberField run{*this, "run", 0};
};

}  // namespace wallCrashFighter
