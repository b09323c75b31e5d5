#pragma once
// How the teleport fighter looks: a lean courier of the river mists with swept-up spiky
// hair the colour of straw under a knotted headband, a long pale coat over a navy shirt,
// high collar, bound at the waist with a broad sash, fingerless gloves, tall boots and a
// throwing knife in each hand; and the key poses his clip is drawn from. The character
// clip, the kunai and flash clips and the face pictures draw this figure and its colours.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace teleportFighter {

struct TeleportLook {
    static kit::Build build();
    static kit::Figure figure();
    // The clone of the clone grab: the figure in its colours gone half to the teleport's gold.
    static kit::Figure clone();
    static kit::PoseSet stock();
    // The teleport's gold, the kunai trail's orange, the blade's steel.
    static constexpr uint32_t warpColor = 0xFFC84A;
    static constexpr uint32_t trailColor = 0xFF6400;
    static constexpr uint32_t steelColor = 0xB8C4D0;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose guard();
    static kit::Pose tuck();
    static kit::Pose throwing();
    static kit::Pose slash();
    static kit::Pose backSlash();
    static kit::Pose lunge();
    static kit::Pose hopBack();
    static kit::Pose rising();
    static kit::Pose win();
    static kit::Pose lose();
};

}  // namespace teleportFighter
