/*
 * Applies a colour transform to a packed colour, channel by channel, and sets up solid tints.
 */
#include "rt/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
uint32_t channel(uint32_t v, double m, double o) {
    double r = std::floor(v * m + o);
    // 255 at multiplier 0.5 gives 127.5, floored to 127. The clamp precedes the cast because
    // converting a negative result to unsigned is undefined.
    return static_cast<uint32_t>(std::clamp(r, 0.0, 255.0));
}
}  // namespace

uint32_t ColorTransform::apply(uint32_t c) const {
    uint32_t a = channel(c >> 24, alphaMultiplier, alphaOffset);
    uint32_t r = channel((c >> 16) & 0xFF, redMultiplier, redOffset);
    uint32_t g = channel((c >> 8) & 0xFF, greenMultiplier, greenOffset);
    uint32_t b = channel(c & 0xFF, blueMultiplier, blueOffset);
    return a << 24 | r << 16 | g << 8 | b;
}

void ColorTransform::setColor(uint32_t rgb) {
    // Alpha's multiplier and offset stay as they were.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

}  // namespace rt
