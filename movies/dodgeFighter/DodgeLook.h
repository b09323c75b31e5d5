#pragma once
// How the dodge fighter looks: a slight, hooded bone-caller in slate and bone white with
// a pale blue glow, and the key poses its clips are drawn from. The character clip, the
// attack clips and the face pictures all draw this one figure.
#include "Figure.h"
#include "Pose.h"

namespace dodgeFighter {

struct DodgeLook {
    static kit::Figure figure();
    static constexpr uint32_t boneColor = 0xEDE6D2;
    static constexpr uint32_t glowColor = 0x7FC4FF;

    static kit::Pose stand();
    static kit::Pose hover();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose fly();
    static kit::Pose dash();
    static kit::Pose sway();
    static kit::Pose hurt();
    static kit::Pose summon();
    static kit::Pose raise();
    static kit::Pose slam();
    static kit::Pose fling(bool upward);
    static kit::Pose grab();
    static kit::Pose guard();
    static kit::Pose crouch();
    static kit::Pose jump();
    static kit::Pose lying();
    static kit::Pose bow();
    static kit::Pose slump();
};

}  // namespace dodgeFighter
