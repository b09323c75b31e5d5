#pragma once
// How the opponent-mover looks: a tall, gaunt gravity-binder in a long slate robe with
// wide sleeves and amber trim, a wide hat over long auburn hair, a long beard, glowing
// eyes and two curved horns; and the key poses his clip is drawn from (guard, crouch,
// hurt and lying are the stock ones of his build).
#include <cstdint>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace moverFighter {

struct MoverLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::PoseSet stock();
    // The pull's violet, the stone's grey, the seal's amber.
    static constexpr uint32_t pullColor = 0x9A6CFF;
    static constexpr uint32_t stoneColor = 0x7A7268;
    static constexpr uint32_t sealColor = 0xF0B040;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose tuck();
    static kit::Pose reach();
    static kit::Pose pull();
    static kit::Pose raise();
    static kit::Pose slam();
    static kit::Pose kick();
    static kit::Pose slump();
};

}  // namespace moverFighter
