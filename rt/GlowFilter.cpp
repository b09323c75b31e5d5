/*
 * Passes the glow settings to the pixel code and works out the room the glow needs.
 */
#include "rt/GlowFilter.h"

namespace rt {

Rectangle GlowFilter::filterRect(const Rectangle& source) const {
    Rectangle r = source;
    // Only an outer glow needs room beyond the picture: one blur radius per pass.
    if (!inner) r.inflate(blurRadius(blurX) * passes(quality), blurRadius(blurY) * passes(quality));
    return r;
}

PixelView::Glow GlowFilter::glow() const {
    PixelView::Glow g;
    g.color = color;
    g.alpha = alpha;
    g.rx = blurRadius(blurX);
    g.ry = blurRadius(blurY);
    g.passes = passes(quality);
    g.strength = strength;
    g.inner = inner;
    g.knockout = knockout;
    return g;
}

void GlowFilter::apply(PixelView image) const { image.glow(glow()); }

uint64_t GlowFilter::signature() const {
    // A setting left out here would let differing glows share a signature.
    return hash({2, double(color), alpha, blurX, blurY, strength, double(quality), double(inner), double(knockout)});
}

}  // namespace rt
