#pragma once
// How the gate fighter looks: a lean, barefoot brawler whose life burns as he fights, with a
// wild ember-red mane under a trailing headband, a bare-armed charcoal vest, wide crimson
// hakama and a long scarf; glowing amber eyes; ember red and gold in his effects; and the
// key poses his clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace gateFighter {

struct GateLook {
    static kit::SketchLook look();
    static kit::Figure figure() { return look().figure; }
    static constexpr uint32_t emberColor = 0xE04010;
    static constexpr uint32_t goldColor = 0xF8C040;
    static constexpr uint32_t ashColor = 0x302828;
};

}  // namespace gateFighter
