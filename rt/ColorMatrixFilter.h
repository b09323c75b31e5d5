#pragma once
// A 4 × 5 colour matrix on each pixel's non-premultiplied colour: rows give red, green,
// blue and alpha as m[0] r + m[1] g + m[2] b + m[3] a + m[4] (offsets in 0..255 units).
// Results are clamped to 0..255 only at the end.
//
//   const double grey[20] = {0.3, 0.59, 0.11, 0, 0,  0.3, 0.59, 0.11, 0, 0,
//                            0.3, 0.59, 0.11, 0, 0,  0, 0, 0, 1, 0};
//   layer->filters = {std::make_shared<rt::ColorMatrixFilter>(grey)};
#include <array>
#include <span>

#include "rt/BitmapFilter.h"

namespace rt {

class ColorMatrixFilter : public BitmapFilter {
public:
    RT_CLASS("rt::ColorMatrixFilter")
    // The identity matrix.
    ColorMatrixFilter();
    // Takes the first 20 values; missing ones stay as in the identity.
    explicit ColorMatrixFilter(std::span<const double> values);

    std::array<double, 20> matrix;

    FilterPtr clone() const override { return std::make_shared<ColorMatrixFilter>(matrix); }
    void apply(PixelView image) const override;
    uint64_t signature() const override;
};

}  // namespace rt
