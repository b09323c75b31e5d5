#pragma once
// The hit-stop of hit types in the engine's shared hit-effect table (`EffectModel`), as a
// step: each type's `freeze` in milliseconds, written in the order given. The table is
// shared by both sides and by later fights, and nothing puts the values back.
//
//   at(1, kit::hitFreezes({{3, 100}, {5, 400}, {6, 100}}));
#include <utility>
#include <vector>

#include "Step.h"

namespace kit {

Step hitFreezes(std::vector<std::pair<int, int>> freezes);

}  // namespace kit
