#pragma once
// How the beam fighter looks: a tall, lean brawler with a white mohawk, a long
// high-collared amber coat over midnight blue, cyan trim, gloved hands that glow when he
// gathers light, and a slit visor; pale cyan light in his beams and flashes, a hot pink in
// his dash trails; and the key poses his clip is sketched from.
#include <cstdint>

#include "EffectCalls.h"
#include "MoveSketch.h"

namespace beamFighter {

struct BeamLook {
    static kit::SketchLook look();
    // `count` flashes in the light's pale cyan, one after another in one frame.
    static kit::Step flashes(const kit::EffectCalls& effect, int count = 1);
    // The flashes of every move and the beams' core.
    static constexpr uint32_t lightColor = 0x93F6F6;
    // The beams' outer glow.
    static constexpr uint32_t rayColor = 0x3FA8E8;
    // The dash trails' pink, the clone's violet.
    static constexpr uint32_t pinkColor = 0xFF3C78;
    static constexpr uint32_t cloneColor = 0xA070F0;
};

}  // namespace beamFighter
