#pragma once
// How the plain fighter looks: a broad-shouldered boxer of the roads in a sleeveless
// crimson gi top and short dark trousers, black sash, a headband whose tails trail, a
// topknot and wrapped hands, barefoot and quick on his feet; and the key poses his clip
// is drawn from (his crouch, hurt and lying are the stock ones of his build). The
// character clip and the face pictures draw this one figure.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace plainFighter {

struct PlainLook {
    static kit::Build build();
    static kit::Figure figure();
    // The stock poses of his build, which his own poses start from.
    static kit::PoseSet stock();
    // The trails and flashes of his moves.
    static constexpr uint32_t fireColor = 0xFF4A2A;
    static constexpr uint32_t windColor = 0x9CC8FF;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose guard();
    static kit::Pose crouch();
    static kit::Pose tuck();
    static kit::Pose jab();
    static kit::Pose cross();
    static kit::Pose kick();
    static kit::Pose uppercut();
    static kit::Pose palm();
    static kit::Pose diveKick();
    static kit::Pose knee();
    static kit::Pose spinKick();
    static kit::Pose gather();
    static kit::Pose grab();
    static kit::Pose heave();
    static kit::Pose hurt();
    static kit::Pose lying();
    static kit::Pose bow();
    static kit::Pose raise();
    static kit::Pose slump();
};

}  // namespace plainFighter
