#pragma once
// How the frame-rate-aware fighter and the two fighters of its movie's further frames look,
// and the key poses their clips are drawn from (angles only, so one pose serves all three):
// - Sefa, the frame-rate-aware fighter: a lithe dancer in a crimson split coat over black,
//   a silver braid, a folding fan of steel.
// - Tamo, the second: a squat monk in saffron robes, shaven, bare-armed, heavy fists.
// - Ilvo, the third: a long-legged scout in moss-green shorts and a headband, two daggers.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"

namespace frameRateFighter {

struct RateLook {
    static kit::Figure first();
    static kit::Figure second();
    static kit::Figure third();
    static constexpr uint32_t fanColor = 0xE03050;
    static constexpr uint32_t hollowColor = 0x8050E0;
    static constexpr uint32_t palmColor = 0xF0B030;
    static constexpr uint32_t mossColor = 0x70C060;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose guard();
    static kit::Pose tuck();
    static kit::Pose strike();
    static kit::Pose kick();
    static kit::Pose sweep();
    static kit::Pose gather();
    static kit::Pose hurt();
    static kit::Pose lying();
    static kit::Pose raise();
    static kit::Pose slump();
};

}  // namespace frameRateFighter
