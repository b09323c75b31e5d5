#pragma once
// How the shield fighter looks: a broad, heavy-shouldered warden of the bronze gate in a
// crested helm and a plated cuirass over wide crimson trousers, bearded, with a round
// shield on his back arm and a short heavy spear; and the key poses his clip is drawn
// from. The character clip, the face pictures and the cut-ins draw this one figure.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace shieldFighter {

struct ShieldLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::PoseSet stock();
    // The bronze of his wards (rings, shields), the crimson of his strikes, the earth of his
    // stomps.
    static constexpr uint32_t bronzeColor = 0xF0B040;
    static constexpr uint32_t crimsonColor = 0xE03A3A;
    static constexpr uint32_t earthColor = 0x9A7A58;

    static kit::Pose stance();
    static kit::Pose ease();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose sprint();
    static kit::Pose windUp();
    static kit::Pose thrust();
    static kit::Pose bash();
    static kit::Pose sweep();
    static kit::Pose overhead();
    static kit::Pose airStrike();
    static kit::Pose dive();
    static kit::Pose kick();
    static kit::Pose gather();
    static kit::Pose stomp();
    static kit::Pose brace();
    static kit::Pose raise();
    static kit::Pose slump();
};

}  // namespace shieldFighter
