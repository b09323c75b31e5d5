#pragma once
// Blur: `quality` passes of a box blur of about blurX × blurY pixels (quality 1 is one
// pass, 3 is close to a Gaussian).
//
//   bmd->applyFilter(bmd, bmd->rect(), {0, 0}, std::make_shared<rt::BlurFilter>(8, 8, 1));
#include "rt/BitmapFilter.h"

namespace rt {

class BlurFilter : public BitmapFilter {
public:
    RT_CLASS("rt::BlurFilter")
    explicit BlurFilter(double blurXIn = 4, double blurYIn = 4, int qualityIn = 1)
        : blurX(blurXIn), blurY(blurYIn), quality(qualityIn) {}

    double blurX;
    double blurY;
    int quality;

    FilterPtr clone() const override { return std::make_shared<BlurFilter>(blurX, blurY, quality); }
    Rectangle filterRect(const Rectangle& source) const override;
    void apply(PixelView image) const override;
    uint64_t signature() const override { return hash({1, blurX, blurY, double(quality)}); }
};

}  // namespace rt
