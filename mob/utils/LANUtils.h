#pragma once
// The lock-step's timing: frames per input block (also how far the host may run ahead of
// the guest's last report) and steps between snapshots of the fight. Both scale with the
// fight frame rate; a LAN match forces 30 fps, so during a match they are 3 and 150.
//
//   GameConfig::setGameFps(30);
//   LANUtils::updateParams();    // LOCK_KEYFRAME 3, SYNC_GAP 150
#include <string_view>

namespace qarn {

class LANUtils {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.utils::LANUtils";

    static inline int LOCK_KEYFRAME = 3;
    static inline int SYNC_GAP = 150;

    // Both values for the current GameConfig::FPS_GAME, truncated to whole frames.
    static void updateParams();

    LANUtils() = delete;
};

}  // namespace qarn
