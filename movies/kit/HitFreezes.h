#pragma once
// The hit-stop of hit types in the engine's shared hit-effect table (`EffectModel`), as a
// step: each type's `freeze` in milliseconds, written in the order given. The table is
// shared by both sides and by later fights, and nothing puts the values back.
//
//   at(1, kit::hitFreezes({{3, 100}, {5, 400}, {6, 100}}));
//   at(1, kit::steelHitsQuieted({"steel_hit_kan", "steel_hit_qdj"}));
//   at(1, kit::hitSpecialEffect(kit::hitType::fire, "fire_ing"));
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Step.h"

namespace kit {

Step hitFreezes(std::vector<std::pair<int, int>> freezes);
// The effect records `ids` of the same shared table (the armoured hits) quieted for good:
// no hit-stop, a shine of alpha 0, no random turn, no longer drawn as an armoured hit.
Step steelHitsQuieted(std::vector<std::string> ids);
// The effect a hit type shows on the one it hurts beside its spark (`specialEffectId`), or
// none. A type the table lacks ends the script.
Step hitSpecialEffect(int type, std::optional<std::string> effectId);

}  // namespace kit
