#pragma once
// How the English-label fighter looks: a tall, slight blossom duellist in a long rose coat
// with wide sleeves over charcoal trousers, a petal-white sash and scarf, an open face
// under long loose black hair, bare hands that fight with a pair of short blades; and the
// key poses his clip is drawn from. The character clip and the face pictures draw this one
// figure.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace englishLabelFighter {

struct EnglishLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::PoseSet stock();
    // The deep rose of his shadows, the pink of his petals and the silver of his blades.
    static constexpr uint32_t shadowColor = 0xC04A7A;
    static constexpr uint32_t petalColor = 0xF49AC8;
    static constexpr uint32_t bladeColor = 0xD8E4F4;

    static kit::Pose stance();
    static kit::Pose ease();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose sprint();
    static kit::Pose windUp();
    static kit::Pose slash();
    static kit::Pose thrust();
    static kit::Pose upper();
    static kit::Pose airStrike();
    static kit::Pose dive();
    static kit::Pose gather();
    static kit::Pose stomp();
    static kit::Pose bow();
    static kit::Pose raise();
    static kit::Pose slump();
};

}  // namespace englishLabelFighter
