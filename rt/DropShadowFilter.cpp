/*
 * Places a glow at an offset to make a shadow. offset turns distance and angle into whole pixels,
 * and both filterRect and apply use it, so the area reported and the pixels drawn move together.
 */
#include "rt/DropShadowFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

Point DropShadowFilter::offset() const {
    double r = angle * std::numbers::pi / 180;
    // Rounding gives whole pixels: distance 4 at 45 degrees is 2.83 each way, so 3 and 3.
    return {std::round(distance * std::cos(r)), std::round(distance * std::sin(r))};
}

Rectangle DropShadowFilter::filterRect(const Rectangle& source) const {
    if (inner) return source;
    Rectangle shadow = source;
    shadow.inflate(blurRadius(blurX) * passes(quality), blurRadius(blurY) * passes(quality));
    Point o = offset();
    shadow.offset(o.x, o.y);
    // The source stays in the result because the shadow may have moved off part of it.
    return source.unite(shadow);
}

void DropShadowFilter::apply(PixelView image) const {
    PixelView::Glow g = glow();
    g.hideObject = hideObject;
    Point o = offset();
    g.dx = static_cast<int>(o.x);
    g.dy = static_cast<int>(o.y);
    image.glow(g);
}

uint64_t DropShadowFilter::signature() const {
    // A setting added to the filter belongs in this list and in clone.
    return hash({4, distance, angle, double(color), alpha, blurX, blurY, strength, double(quality), double(inner),
                 double(knockout), double(hideObject)});
}

}  // namespace rt
