#pragma once
// The colours of one character: skin (or fur), hair, the main and second cloth, the trim,
// the weapon, the eyes, the outline, the glow of its moves, the metal of its armour and
// the leather of its boots and gloves. Shading darkens or lightens them, so a palette of
// a dozen colours gives the whole figure and its effects.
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
    uint32_t metal = 0x9098A8;
    uint32_t leather = 0x5A3A28;

    // The colour with each channel multiplied by `factor` (above 1 lightens, towards white).
    static uint32_t shade(uint32_t color, double factor);
    // The colour moved towards `to` by `amount` (0 unchanged, 1 all `to`).
    static uint32_t mix(uint32_t color, uint32_t to, double amount);
    // Every colour moved towards `to`: a clone's, a frozen or a burning figure's.
    Palette tinted(uint32_t to, double amount) const;
};

}  // namespace kit
