#pragma once
// How the compact time-stop fighter looks: a small, wiry clockmaker with a large head and
// two dark buns, a high-collared copper coat with brass trim whose tails swing, a long
// scarf, gloves and tall boots; and the key poses his clip is drawn from (guard, crouch,
// hurt and lying are the stock ones of his build).
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace compactStopFighter {

struct CompactLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::PoseSet stock();
    // The brass of the clockwork, the cold blue of stopped time, the dive's blast.
    static constexpr uint32_t brass = 0xD8B04A;
    static constexpr uint32_t stillBlue = 0x7FD6FF;
    static constexpr uint32_t blastColor = 0xF2E6A0;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose tuck();
    static kit::Pose dive();
    static kit::Pose jab();
    static kit::Pose sweep();
    static kit::Pose kick();
    static kit::Pose palm();
    static kit::Pose gather();
    static kit::Pose raise();
    static kit::Pose slump();
};

}  // namespace compactStopFighter
