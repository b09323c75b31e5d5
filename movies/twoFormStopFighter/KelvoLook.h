#pragma once
// How Kelvo looks: a lean duellist with a swept silver-blue ponytail and a scarf, a
// single blade. The first form wears a pine-green coat over sand trousers with brass
// trim; the second, darkened by the stopped clock it carries, a plum coat with light
// armour, a cape and glowing eyes. Its effects glow clock-gold in the first form and
// frost-violet in the second.
#include <cstdint>

#include "MoveSketch.h"

namespace twoFormStopFighter {

struct KelvoLook {
    static kit::SketchLook first();
    static kit::SketchLook second();

    static constexpr uint32_t goldColor = 0xE8C048;
    static constexpr uint32_t violetColor = 0xB088F0;
};

}  // namespace twoFormStopFighter
