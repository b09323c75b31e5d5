#pragma once
// How the marker-intro fighter looks: an ink-martial artist under a wide conical hat, with a
// long silver braid and a half mask, in a violet-black robe with wide sleeves and a short
// cape, a pale cyan sash and trim, bare-fisted; ink black and pale cyan in his effects; and the key poses his
// clip is sketched from.
#include <cstdint>

#include "MoveSketch.h"

namespace markerIntroFighter {

struct MarkerIntroLook {
    static kit::SketchLook look();
    static kit::Figure figure() { return look().figure; }
    static constexpr uint32_t inkColor = 0x18102A;
    static constexpr uint32_t cyanColor = 0xAEEEEE;
    static constexpr uint32_t violetColor = 0x7A4AC8;
};

}  // namespace markerIntroFighter
