#pragma once
// How the summoning fighter looks: a tall, slender puppet-master of the woods in a long
// moss-green robe with wide sleeves and a rope belt, a high collar, long grey hair and
// beard, pointed ears and two tall antler-like horns, a fan of bark in hand; his golem
// form is a horned giant of grey stone in plate with glowing eyes, and his summoned clone
// a jointed wooden puppet of his own shape, bald, with lit eyes. The key poses of all three
// clips come from here.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace cloneSummonFighter {

struct SummonLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::Build golemBuild();
    static kit::Figure golem();
    static kit::Build puppetBuild();
    static kit::Figure puppet();
    static kit::PoseSet stock();

    // Wood and leaf of his conjuring; stone and ember of the golem.
    static constexpr uint32_t leafColor = 0x7FD04A;
    static constexpr uint32_t woodColor = 0x9A6A3A;
    static constexpr uint32_t stoneColor = 0x8C8A86;
    static constexpr uint32_t emberColor = 0xFF8A2A;
    static constexpr uint32_t goldColor = 0xF2C440;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose guard();
    static kit::Pose tuck();
    static kit::Pose sweep();
    static kit::Pose thrust();
    static kit::Pose chop();
    static kit::Pose conjure();
    static kit::Pose raise();
    static kit::Pose slump();
    static kit::Pose hurt();
    static kit::Pose lying();
    static kit::Pose stomp();
    static kit::Pose punch();
};

}  // namespace cloneSummonFighter
