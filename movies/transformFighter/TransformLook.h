#pragma once
// How the storm duellist looks. The sword form: a lean duellist with a deep indigo
// topknot, an olive coat over a mustard sash and a long straight sword, blue after-images
// in his dashes. The storm form: the sword gone, claws on both hands, a golden mane and lit
// eyes, plate over a black coat, lightning gold in its effects. The key poses of both.
#include <cstdint>

#include "MoveSketch.h"

namespace transformFighter {

struct TransformLook {
    static kit::SketchLook sword();
    static kit::SketchLook storm();
    static constexpr uint32_t steelColor = 0x4A78F0;  // the sword form's cuts
    static constexpr uint32_t stormColor = 0xF2C830;  // the storm form's lightning
    static constexpr uint32_t skyColor = 0x049FF7;    // the ultimate's blue flash
};

}  // namespace transformFighter
