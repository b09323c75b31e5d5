#include "BatHitStops.h"

#include "HitFreezes.h"
#include "core/GameConfig.h"

namespace batFighter::hitStops {

kit::Step set(int hitType, int ms) { return kit::hitFreezes({{hitType, ms}}); }

kit::Step reset() { return kit::hitFreezes({{3, 400}, {6, 400}, {7, 400}, {5, 400}, {9, 400}, {11, 400}}); }

kit::Step flashes(bool on) {
    return [on] { qarn::GameConfig::FPS_SHINE_EFFECT = on ? 15 : 0; };
}

}  // namespace batFighter::hitStops
