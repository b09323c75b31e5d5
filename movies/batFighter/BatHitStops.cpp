#include "BatHitStops.h"

#include "BatClip.h"
#include "core/GameConfig.h"

namespace batFighter::hitStops {

kit::Step set(int hitType, int ms) {
    return [hitType, ms] { BatClip::setHitS(hitType, ms); };
}

kit::Step reset() {
    return [] {
        for (int type : {3, 6, 7, 5, 9, 11}) BatClip::setHitS(type, 400);
    };
}

kit::Step flashes(bool on) {
    return [on] { qarn::GameConfig::FPS_SHINE_EFFECT = on ? 15 : 0; };
}

}  // namespace batFighter::hitStops
