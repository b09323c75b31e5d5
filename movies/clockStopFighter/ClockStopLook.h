#pragma once
// How the clock-stop fighter looks: a lean, tall keeper of the hour in a lavender robe with
// wide sleeves, a brass sash and a wide hat over a black ponytail, a brass clock orb in his
// hand; brass, a pale dial white and a deep violet in his effects; and the key poses his
// clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace clockStopFighter {

struct ClockStopLook {
    static kit::SketchLook look();
    // The brass of the clock, the dial's pale light, the violet of stopped time, the
    // dust of the ground.
    static constexpr uint32_t brassColor = 0xE8C050;
    static constexpr uint32_t dialColor = 0xF4F0DC;
    static constexpr uint32_t stillColor = 0x6A3AA8;
    static constexpr uint32_t dustColor = 0xA89880;
};

}  // namespace clockStopFighter
