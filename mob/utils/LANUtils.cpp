/*
 * Recomputes the lock-step timing from the fight frame rate.
 */
#include "mob/utils/LANUtils.h"

#include "core/GameConfig.h"

namespace qarn {

void LANUtils::updateParams() {
    // At 25 fps this gives 2 (2.5 truncated), and SYNC_GAP 125.
    LOCK_KEYFRAME = 3 * GameConfig::FPS_GAME / 30;
    SYNC_GAP = 150 * GameConfig::FPS_GAME / 30;
}

}  // namespace qarn
