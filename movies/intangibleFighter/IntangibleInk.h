#pragma once
// The effect colours of the intangible fighter's clips: pale wood and leaf, the violet of
// the pocket space, a cold flame.
#include <cstdint>

namespace intangibleFighter {

struct Ink {
    static constexpr uint32_t wood = 0x9A7B4F;
    static constexpr uint32_t leaf = 0x7FBF6A;
    static constexpr uint32_t mist = 0xC9C2E0;
    static constexpr uint32_t veil = 0x8E5BD6;
    static constexpr uint32_t flame = 0x4FC3F7;
    static constexpr uint32_t steel = 0xB8C4CC;
    static constexpr uint32_t ink = 0x2A2238;
};

}  // namespace intangibleFighter
