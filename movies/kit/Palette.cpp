#include "Palette.h"

#include <algorithm>

namespace kit {

uint32_t Palette::shade(uint32_t color, double factor) {
    auto channel = [&](int shift) {
        double c = (color >> shift) & 0xFF;
        double v = factor <= 1 ? c * factor : c + (255 - c) * (factor - 1);
        return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

}  // namespace kit
