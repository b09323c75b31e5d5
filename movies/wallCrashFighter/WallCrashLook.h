#pragma once
// How the wall-crash fighter looks: a tall, lean swordsman of the storm roads with
// silver hair to the waist, a storm-blue long coat over slate trousers, a short grey cape,
// a scarf, tall boots and a scarred eye, who carries a broad greatsword he swings in wide
// arcs; and the key poses his clip is drawn from. The character clip, the face pictures
// and the cut-ins draw this one figure.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace wallCrashFighter {

struct WallCrashLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::PoseSet stock();
    // The storm's blue light (slashes, nets), its stone (quakes, rocks), its ember (the
    // counter's fire).
    static constexpr uint32_t stormColor = 0x6CC8FF;
    static constexpr uint32_t stoneColor = 0xA89880;
    static constexpr uint32_t emberColor = 0xFF7A30;

    static kit::Pose stance();
    static kit::Pose ease();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose sprint();
    static kit::Pose windUp();
    static kit::Pose slash();
    static kit::Pose lowSlash();
    static kit::Pose thrust();
    static kit::Pose overhead();
    static kit::Pose rising();
    static kit::Pose airSlash();
    static kit::Pose dive();
    static kit::Pose kick();
    static kit::Pose gather();
    static kit::Pose stomp();
    static kit::Pose grab();
    static kit::Pose hover();
    static kit::Pose ward();
    static kit::Pose raise();
    static kit::Pose slump();
};

}  // namespace wallCrashFighter
