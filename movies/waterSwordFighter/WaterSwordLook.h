#pragma once
// How the water sword fighter looks: a lean swordsman with a silver-blue ponytail, a deep
// teal robe over navy, light shoulder plates and a white sash, holding a long straight
// sword before him; sea aqua and foam white in his effects, a fire orange in his last
// finale; and the key poses his clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace waterSwordFighter {

struct WaterSwordLook {
    static kit::SketchLook look();
    static constexpr uint32_t waterColor = 0x3CC8E6;
    static constexpr uint32_t foamColor = 0xE8FAFF;
    static constexpr uint32_t deepColor = 0x1C5C9C;
    static constexpr uint32_t fireColor = 0xF26A1E;
};

}  // namespace waterSwordFighter
