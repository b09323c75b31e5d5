#pragma once
// The colours of one character: skin, hair, the main and second cloth, the trim, the
// weapon, the eyes, the outline and the glow of its moves. Shading darkens or lightens
// them, so a palette of eight colours gives the whole figure.
#include <cstdint>

namespace kit {

struct Palette {
    uint32_t skin = 0xE8B890;
    uint32_t hair = 0x302018;
    uint32_t main = 0x4060A0;
    uint32_t second = 0x283048;
    uint32_t trim = 0xD0A040;
    uint32_t weapon = 0xC8D0D8;
    uint32_t eye = 0x101010;
    uint32_t outline = 0x141018;
    uint32_t glow = 0xFFE080;

    // The colour with each channel multiplied by `factor` (above 1 lightens, towards white).
    static uint32_t shade(uint32_t color, double factor);
};

}  // namespace kit
