#pragma once
// How the clock-hold fighter looks: a tall, broad warden of stopped hours with long silver
// hair and a short beard, a wine-red long coat over a plated chest, a parchment-pale
// undercoat and a long cape, fighting bare-fisted in gauntlets; sand gold and a cold
// grey-blue in his effects; and the key poses his clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace clockHoldFighter {

struct ClockHoldLook {
    static kit::SketchLook look();
    // The sand of the hourglass, the grey-blue of held time, the dust of a landing.
    static constexpr uint32_t sandColor = 0xE6BE5A;
    static constexpr uint32_t stillColor = 0x8AA4C8;
    static constexpr uint32_t dustColor = 0xB8A890;
};

}  // namespace clockHoldFighter
