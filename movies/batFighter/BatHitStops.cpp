#include "BatHitStops.h"

#include "core/GameConfig.h"
#include "data/EffectModel.h"

namespace batFighter::hitStops {

kit::Step set(int hitType, int ms) {
    return [hitType, ms] { qarn::EffectModel::I()->getHitEffect(hitType)->freeze = ms; };
}

kit::Step reset() {
    return [] {
        for (int type : {3, 6, 7, 5, 9, 11}) qarn::EffectModel::I()->getHitEffect(type)->freeze = 400;
    };
}

kit::Step flashes(bool on) {
    return [on] { qarn::GameConfig::FPS_SHINE_EFFECT = on ? 15 : 0; };
}

}  // namespace batFighter::hitStops
