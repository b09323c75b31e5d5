#pragma once
// How the stand fighter looks: a tall, broad youth in a long maroon coat over charcoal,
// brass buttons and a high collar, ash-blond hair swept back, bare-handed; and his stand,
// a towering jade-skinned figure with a white mane and gold trim that floats at his side.
// Jade light in his effects, brass gold for the stopped time.
#include <cstdint>

#include "MoveSketch.h"

namespace standHeroFighter {

struct StandHeroLook {
    static kit::SketchLook look();
    static kit::Figure stand();
    static constexpr uint32_t jadeColor = 0x3FD8A0;
    static constexpr uint32_t brassColor = 0xD8B048;
    static constexpr uint32_t coatColor = 0x6B1F2E;
};

}  // namespace standHeroFighter
