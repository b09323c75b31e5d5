#pragma once
// A colour transform: each channel c becomes c × multiplier + offset (offsets from −255
// to 255, fractions allowed), clamped to 0..255. The default is the identity.
#include <cstdint>

namespace rt {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // This transform followed by `then`.
    ColorTransform concat(const ColorTransform& then) const {
        return {redMultiplier * then.redMultiplier,
                greenMultiplier * then.greenMultiplier,
                blueMultiplier * then.blueMultiplier,
                alphaMultiplier * then.alphaMultiplier,
                redOffset * then.redMultiplier + then.redOffset,
                greenOffset * then.greenMultiplier + then.greenOffset,
                blueOffset * then.blueMultiplier + then.blueOffset,
                alphaOffset * then.alphaMultiplier + then.alphaOffset};
    }
    // Applies to one non-premultiplied 0xAARRGGBB colour.
    uint32_t apply(uint32_t argb) const;
    // The colour as 0xRRGGBB sets offsets to it and multipliers to 0 (a solid tint).
    void setColor(uint32_t rgb);
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
