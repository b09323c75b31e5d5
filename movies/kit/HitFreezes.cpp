#include "HitFreezes.h"

#include "data/EffectModel.h"

namespace kit {

Step hitFreezes(std::vector<std::pair<int, int>> freezes) {
    return [freezes = std::move(freezes)] {
        // A type the table lacks ends the script (the engine's reference raises on none).
        for (const auto& [type, ms] : freezes) qarn::EffectModel::I()->getHitEffect(type)->freeze = ms;
    };
}

}  // namespace kit
