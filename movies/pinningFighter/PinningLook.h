#pragma once
// How the pinning fighter looks: a wiry seal-caster with spiky cyan hair under a headband,
// a mustard-yellow short coat over deep indigo trousers, wrapped fists and bare forearms;
// crackling yellow in his flashes, trails and seals, a cold violet-blue in his double; and
// the key poses his clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace pinningFighter {

struct PinningLook {
    static kit::SketchLook look();
    // The screen flash and the trail of his moves.
    static constexpr uint32_t sparkColor = 0xFFFF20;
    // The seal of the hold clip and the marks of his blows.
    static constexpr uint32_t sealColor = 0xE8D020;
    // The double's tint.
    static constexpr uint32_t doubleColor = 0x7A88F0;
};

}  // namespace pinningFighter
