#pragma once
// How the cool-down fighter looks: a gaunt, horned frost-and-blood warlock with a white
// braid, a high-collared ice-blue coat and a long midnight cape, wielding a scythe; ice blue and
// blood red in his effects; and the key poses his clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace coolDownFighter {

struct CoolDownLook {
    static kit::SketchLook look();
    static constexpr uint32_t iceColor = 0x8FE0F0;
    static constexpr uint32_t bloodColor = 0xB0122A;
    static constexpr uint32_t nightColor = 0x0C0A18;
};

}  // namespace coolDownFighter
