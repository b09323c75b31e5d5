#pragma once
// The guard-crush fighter's root: the three hooks, a stop on frame 1 and its one form on
// frame 2, which sets the statistics, hands the character clip `mc` to the engine and then
// registers the 37 attacks. No portraits, voices, HP or energy are registered: the
// engine's defaults and silence stand. The root carries the flags the clip and its attack
// clips share (`fyyunx`, `fyjcCZ`, `dz`, `slsk`, `face`, `abc`, `fdjt`); only the walk's
// run-up counter `abc` starts set, at 0.
#include <vector>

#include "Attack.h"
#include "FighterRoot.h"
#include "NumberField.h"

namespace guardCrushFighter {

struct GuardCrushRoot : kit::FighterRoot {
    RT_CLASS("guardCrushFighter::GuardCrushRoot")
    GuardCrushRoot();

    static const std::vector<kit::Attack>& attacks();

    kit::NumberField abc{*this, "abc", 0};
};

}  // namespace guardCrushFighter
