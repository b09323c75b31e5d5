#pragma once
// How the dodge fighter looks: a slight bone-caller in a slate hood, robe and cape with
// bone white trim, glowing eyes over a mask and a pale blue glow, and the key poses its
// clips are drawn from (its guard, crouch, hurt, lying and lose are the stock ones of its
// build). The character clip, the attack clips and the face pictures all draw this one
// figure.
#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace dodgeFighter {

struct DodgeLook {
    static kit::Build build();
    static kit::Figure figure();
    // The stock poses of its build, which its own poses start from.
    static kit::PoseSet stock();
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
