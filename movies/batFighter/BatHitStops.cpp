/*
 * Builds steps that write the shared hit freezes and the flash rate; nothing changes until a step
 * runs.
 */
#include "BatHitStops.h"

#include "FightSteps.h"
#include "HitFreezes.h"

namespace batFighter::hitStops {

kit::Step set(int hitType, int ms) { return kit::hitFreezes({{hitType, ms}}); }

kit::Step reset() { return kit::hitFreezes({{3, 400}, {6, 400}, {7, 400}, {5, 400}, {9, 400}, {11, 400}}); }

kit::Step flashes(bool on) {
    return kit::fight::hitFlashes(on);
}

}  // namespace batFighter::hitStops
