#pragma once
// The shield fighter's root: the three hooks, a stop on frame 1 and one form frame,
// frame 2, which registers the fighter's 77 attacks (a later entry of one id replaces the
// earlier one; one registers under the empty id), its four super-move faces (none is
// shown), one voice for hurt, knock-down and death, and four statistics, and hands the
// character clip `mc` to the engine. The clip keeps its fields `face`, `run` and
// `korvan` on this root; the walk counter `run` is 0 when the fighter enters the fight.
#include "FighterRoot.h"
#include "NumberField.h"

namespace shieldFighter {

struct ShieldRoot : kit::FighterRoot {
    RT_CLASS("shieldFighter::ShieldRoot")
    ShieldRoot();

    kit::NumberField run{*this, "run", 0};
};

}  // namespace shieldFighter
