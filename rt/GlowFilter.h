#pragma once
// Glow: a blurred copy of the picture's shape in one colour, around it (outer) or inside
// its edges (inner); with knockout only the glow is left.
//
//   text->filters = {std::make_shared<rt::GlowFilter>(0x000000, 1, 3, 3, 3)};  // black outline
#include "rt/BitmapFilter.h"

namespace rt {

class GlowFilter : public BitmapFilter {
public:
    RT_CLASS("rt::GlowFilter")
    explicit GlowFilter(uint32_t colorIn = 0xFF0000, double alphaIn = 1, double blurXIn = 6, double blurYIn = 6,
                        double strengthIn = 2, int qualityIn = 1, bool innerIn = false, bool knockoutIn = false)
        : color(colorIn), alpha(alphaIn), blurX(blurXIn), blurY(blurYIn), strength(strengthIn), quality(qualityIn),
          inner(innerIn), knockout(knockoutIn) {}

    uint32_t color;  // 0xRRGGBB
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int quality;
    bool inner;
    bool knockout;

    FilterPtr clone() const override {
        return std::make_shared<GlowFilter>(color, alpha, blurX, blurY, strength, quality, inner, knockout);
    }
    Rectangle filterRect(const Rectangle& source) const override;
    void apply(PixelView image) const override;
    uint64_t signature() const override;

protected:
    // The glow these settings describe, in pixels and passes.
    PixelView::Glow glow() const;
};

}  // namespace rt
