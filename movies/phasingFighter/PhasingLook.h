#pragma once
// How the phasing fighter looks: a slight, hooded shinobi with wine-red hair under an
// olive hood, a mask over the mouth, pleated dark-bark trousers and a throwing knife in
// each hand; a violet veil, leaf green and bark brown in the effects; and the key poses
// his clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace phasingFighter {

struct PhasingLook {
    static kit::SketchLook look();
    static constexpr uint32_t veilColor = 0xB060E8;
    static constexpr uint32_t leafColor = 0x7CC03A;
    static constexpr uint32_t barkColor = 0x6A4A2A;
};

}  // namespace phasingFighter
