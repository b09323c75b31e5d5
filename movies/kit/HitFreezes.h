#pragma once
// The hit-stop of hit types in the engine's shared hit-effect table (`EffectModel`), as a
// step: each type's `freeze` in milliseconds, written in the order given. The table is
// shared by both sides and by later fights, and nothing puts the values back.
//
//   at(1, kit::hitFreezes({{3, 100}, {5, 400}, {6, 100}}));
//   at(1, kit::defenseBlend(5, "normal"));
//   at(1, kit::steelHitsQuieted({"steel_hit_kan", "steel_hit_qdj"}));
//   at(419, kit::hitOverlay(7, std::nullopt));       // fire hits burn no more
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Step.h"

namespace kit {

Step hitFreezes(std::vector<std::pair<int, int>> freezes);
// The blend mode of the guard effect of `defenseType` in the same table ("normal" draws it
// plainly); every fighter's guards of that type show it so from then on.
Step defenseBlend(int defenseType, std::string mode);
// The effect records `ids` of the same shared table (the armoured hits) quieted for good:
// no hit-stop, a shine of alpha 0, no random turn, no longer drawn as an armoured hit.
Step steelHitsQuieted(std::vector<std::string> ids);
// The overlay a hit of `hitType` shows on its victim (the record's `specialEffectId`, as
// "fire_ing" the burning of fire hits), or none, in the same shared table; a type the
// table lacks ends the script.
Step hitOverlay(int hitType, std::optional<std::string> effectId);

}  // namespace kit
