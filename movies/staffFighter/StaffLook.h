#pragma once
// How the staff fighter looks: a tall, lean wandering monk under a wide conical straw hat,
// long ink-black hair down his back, a grey-white robe to the ankles with wide sleeves and
// a rope belt, a jade trim, and a long dark staff taller than himself; and the key poses
// his clip, his clones and his face pictures are drawn from.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace staffFighter {

struct StaffLook {
    static kit::Build build();
    static kit::Figure figure();
    // His clones: the same figure in ink and jade, without a face of their own.
    static kit::Figure clone();
    static kit::PoseSet stock();
    static constexpr uint32_t inkColor = 0x1C2230;
    static constexpr uint32_t jadeColor = 0x4FC79A;
    static constexpr uint32_t goldColor = 0xF2C94C;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose tuck();
    static kit::Pose thrust();
    static kit::Pose sweep();
    static kit::Pose overhead();
    static kit::Pose spin();
    static kit::Pose vault();
    static kit::Pose brace();
    static kit::Pose grab();
    static kit::Pose heave();
    static kit::Pose gather();
    static kit::Pose raise();
    static kit::Pose hurt();
    static kit::Pose lying();
    static kit::Pose slump();
};

}  // namespace staffFighter
