#pragma once
// How the intangible fighter looks: a tall, slight wanderer of the deep woods with a long
// moss-pale ponytail and pointed ears, pale eyes that glow over a cloth mask, a short jade
// coat-dress over dark trousers with a high collar, light shoulder plates, a rope belt, a
// trailing scarf and a long cape, booted, a folding fan in hand; and the key poses his clip
// is drawn from. The character clip, the attack clips and the face pictures draw this one
// figure and its colours.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace intangibleFighter {

struct IntangibleLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::PoseSet stock();
    // The colours of his effects: the intangible violet, the wood's green, the fire.
    static constexpr uint32_t veilColor = 0xC060FF;
    static constexpr uint32_t woodColor = 0x5C9A3A;
    static constexpr uint32_t fireColor = 0xFF7A20;
    static constexpr uint32_t warpColor = 0x7FE0FF;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose guard();
    static kit::Pose crouch();
    static kit::Pose tuck();
    static kit::Pose fanCut();
    static kit::Pose backCut();
    static kit::Pose thrust();
    static kit::Pose rise();
    static kit::Pose dive();
    static kit::Pose summon();
    static kit::Pose spin();
    static kit::Pose hurt();
    static kit::Pose lying();
    static kit::Pose win();
    static kit::Pose lose();
};

}  // namespace intangibleFighter
