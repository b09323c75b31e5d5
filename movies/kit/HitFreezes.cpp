/*
 * Builds steps that overwrite fields of records in the shared effect table. Each function only
 * captures its arguments, and the record is looked up when the step runs, so an unknown type or id
 * shows then and not while the movie is being set up.
 */
#include "HitFreezes.h"

#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "rt/ScriptError.h"

namespace kit {

Step hitFreezes(std::vector<std::pair<int, int>> freezes) {
    return [freezes = std::move(freezes)] {
        // A type the table lacks ends the script (the engine's reference raises on none).
        for (const auto& [type, ms] : freezes) qarn::EffectModel::I()->getHitEffect(type, false)->freeze = ms;
    };
}

Step defenseBlend(int defenseType, std::string mode) {
    return [defenseType, mode = std::move(mode)] {
        qarn::EffectModel::I()->getDefenseEffect(defenseType, false)->blendMode = mode;
    };
}

Step steelHitsQuieted(std::vector<std::string> ids) {
    return [ids = std::move(ids)] {
        for (const auto& id : ids) {
            auto record = qarn::EffectModel::I()->getEffect(id, false);
            record->freeze = 0;
            // A new object for each record, so that no two ids share one shine.
            auto shine = rt::make<rt::Object>();
            shine->set("color", 16777215);
            shine->set("alpha", 0);
            record->shine = shine;
            record->randRotate = false;
            record->isSteelHit = false;
        }
    };
}

Step hitOverlay(int hitType, std::optional<std::string> effectId) {
    return [hitType, effectId = std::move(effectId)] {
        auto record = qarn::EffectModel::I()->getHitEffect(hitType, false);
        if (!record.get()) throw rt::ScriptError("no hit effect of type " + std::to_string(hitType));
        record->specialEffectId = effectId;
    };
}

}  // namespace kit
