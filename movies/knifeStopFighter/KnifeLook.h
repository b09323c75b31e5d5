#pragma once
// How the knife fighter looks: a slight, upright figure with a silver braid and a knife in
// each hand. The first form wears a rust-red tailcoat over cream with a high collar and
// bronze trim, its effects glinting steel-amber; the second, the moment frozen around it, a
// frost-teal coat with light armour, pale trousers and lit eyes, its effects ice-blue.
#include <cstdint>

#include "MoveSketch.h"

namespace knifeStopFighter {

struct KnifeLook {
    static kit::SketchLook first();
    static kit::SketchLook second();

    static constexpr uint32_t steelColor = 0xF0B050;
    static constexpr uint32_t iceColor = 0x7FE0FF;
};

}  // namespace knifeStopFighter
