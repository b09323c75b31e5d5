#pragma once
// How the two-form warcaller looks, and the key poses its two character clips are drawn
// from: a bearded warlord with long white hair under a crown, in a mulberry coat over
// bone-coloured trousers with a greatsword. The first form wears light shoulder plates
// and calls its pack in amber; the second, the crowned form the fighter enters the fight
// in, wears full plate and a cape, and its calls burn cyan.
#include <cstdint>

#include "MoveSketch.h"

namespace secondFormFighter {

struct WarcallerLook {
    static kit::SketchLook first();
    static kit::SketchLook second();

    static constexpr uint32_t amberColor = 0xF0A838;
    static constexpr uint32_t cyanColor = 0x30E8F0;
    static constexpr uint32_t stoneColor = 0x8A7A60;
};

}  // namespace secondFormFighter
