#pragma once
// How the guard-crush fighter looks: a broad knight in dark steel plate over an ivory
// tabard, blood-red trousers and cape, an iron-grey mane, a heavy greatsword held low;
// crimson and ember gold in his effects (the after-image trail is crimson), and the key
// poses his clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace guardCrushFighter {

struct GuardCrushLook {
    static kit::SketchLook look();
    static constexpr uint32_t crimson = 0xFF143C;
    static constexpr uint32_t ember = 0xF2B233;
    static constexpr uint32_t steel = 0xB8C2CC;
};

}  // namespace guardCrushFighter
