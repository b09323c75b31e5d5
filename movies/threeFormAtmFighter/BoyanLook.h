#pragma once
// How Boyan looks in each form: a patrolman of the quarry roads with a gauntleted fist
// and a warning lamp on his belt. The first form is the road warden, slate coat with
// amber trim and cropped rust hair; the second the quarry ram, heavy in plate the colour
// of wet brick, helmeted; the third the spark runner, stripped to a lean body in a
// teal vest and shorts with a headband. Their effects glow amber, brick red and teal.
#include <cstdint>

#include "MoveSketch.h"

namespace threeFormAtmFighter {

struct BoyanLook {
    static kit::SketchLook warden();
    static kit::SketchLook ram();
    static kit::SketchLook runner();

    static constexpr uint32_t amberColor = 0xF0A020;
    static constexpr uint32_t brickColor = 0xC83C28;
    static constexpr uint32_t tealColor = 0x30D0C0;
    // The warning lamp's flash.
    static constexpr uint32_t lampColor = 0xFF2020;
};

}  // namespace threeFormAtmFighter
