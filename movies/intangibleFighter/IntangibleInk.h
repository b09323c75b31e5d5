#pragma once
// The plain tones of the intangible fighter's thrown and effect clips beside the colours of
// its look (IntangibleLook): the stake's bark, the steel of the shuriken and hammers, the
// ink of the pocket space.
#include <cstdint>

namespace intangibleFighter {

struct Ink {
    static constexpr uint32_t bark = 0x9A7B4F;
    static constexpr uint32_t steel = 0xB8C4CC;
    static constexpr uint32_t ink = 0x2A2238;
};

}  // namespace intangibleFighter
