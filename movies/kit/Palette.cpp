/*
 * Computes colours channel by channel on packed 0xRRGGBB values; tinted() applies mix() to a copy
 * of the palette.
 */
#include "Palette.h"

#include <algorithm>

namespace kit {

uint32_t Palette::shade(uint32_t color, double factor) {
    auto channel = [&](int shift) {
        double c = (color >> shift) & 0xFF;
        // A channel of 100 becomes 50 at factor 0.5 and 177 at 1.5 (100 + 155 * 0.5, cut to a
        // whole number).
        double v = factor <= 1 ? c * factor : c + (255 - c) * (factor - 1);
        return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

uint32_t Palette::mix(uint32_t color, uint32_t to, double amount) {
    const double t = std::clamp(amount, 0.0, 1.0);
    auto channel = [&](int shift) {
        double a = (color >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        return static_cast<uint32_t>(a + (b - a) * t + 0.5) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

Palette Palette::tinted(uint32_t to, double amount) const {
    Palette p = *this;
    // The outline is not in this list, so a tinted figure keeps it.
    for (uint32_t* c : {&p.skin, &p.hair, &p.main, &p.second, &p.trim, &p.weapon, &p.eye, &p.glow, &p.metal, &p.leather})
        *c = mix(*c, to, amount);
    return p;
}

}  // namespace kit
