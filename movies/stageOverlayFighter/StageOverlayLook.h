#pragma once
// How the stage-overlay fighter looks: a lean star-runner in a wine-red short coat with
// gold trim over dark trousers, spiky electric-blue hair, a visor, light shoulder plates,
// a long scarf and bare fists; gold and blue light in its effects (speed lines, planets,
// after-images); and the key poses its clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace stageOverlayFighter {

struct StageOverlayLook {
    static kit::SketchLook look();
    static kit::Figure figure() { return look().figure; }
    static constexpr uint32_t goldColor = 0xFFD040;
    static constexpr uint32_t blueColor = 0x2E9BFF;
    static constexpr uint32_t spaceColor = 0x0A0620;
};

}  // namespace stageOverlayFighter
