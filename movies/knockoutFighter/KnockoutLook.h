#pragma once
// How the knockout-blow fighter looks: a towering, heavy prize-fighter of the docks with a
// slate-grey mohawk, a short beard and a scar, a fur-collared sleeveless jerkin of deep
// teal over wide pleated trousers, shoulder plates and bracers, iron-studded gloves and
// tall boots; slow to move and all weight in the fist. The key poses his clip is drawn
// from; the character clip, his attack clips and the face pictures draw this one figure.
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace knockoutFighter {

struct KnockoutLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::PoseSet stock();
    // The glow of his gathered blows and the dust of his stamps.
    static constexpr uint32_t emberColor = 0xFF8A1E;
    static constexpr uint32_t dustColor = 0xB8A88A;
    static constexpr uint32_t tideColor = 0x2FA8A0;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose tuck();
    static kit::Pose jab();
    static kit::Pose hook();
    static kit::Pose windUp();
    static kit::Pose haymaker();
    static kit::Pose uppercut();
    static kit::Pose stomp();
    static kit::Pose gather();
    static kit::Pose grab();
    static kit::Pose heave();
    static kit::Pose hover();
    static kit::Pose hurt();
    static kit::Pose lying();
    static kit::Pose raise();
    static kit::Pose slump();
};

}  // namespace knockoutFighter
