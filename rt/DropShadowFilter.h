#pragma once
// Drop shadow: a glow moved by `distance` pixels at `angle` degrees; `hideObject` leaves
// the shadow without the picture.
//
//   mc->filters = {std::make_shared<rt::DropShadowFilter>(4, 45, 0x000000, 0.5)};
#include "rt/GlowFilter.h"

namespace rt {

class DropShadowFilter : public GlowFilter {
public:
    RT_CLASS("rt::DropShadowFilter")
    explicit DropShadowFilter(double distanceIn = 4, double angleIn = 45, uint32_t colorIn = 0, double alphaIn = 1,
                              double blurXIn = 4, double blurYIn = 4, double strengthIn = 1, int qualityIn = 1,
                              bool innerIn = false, bool knockoutIn = false, bool hideObjectIn = false)
        : GlowFilter(colorIn, alphaIn, blurXIn, blurYIn, strengthIn, qualityIn, innerIn, knockoutIn),
          distance(distanceIn), angle(angleIn), hideObject(hideObjectIn) {}

    double distance;
    double angle;  // degrees
    bool hideObject;

    FilterPtr clone() const override {
        return std::make_shared<DropShadowFilter>(distance, angle, color, alpha, blurX, blurY, strength, quality,
                                                  inner, knockout, hideObject);
    }
    Rectangle filterRect(const Rectangle& source) const override;
    void apply(PixelView image) const override;
    uint64_t signature() const override;

private:
    // The shadow's offset in whole pixels.
    Point offset() const;
};

}  // namespace rt
