/*
 * Blurs a picture in place and tells how far that blur spreads, both from the same radii and pass
 * count.
 */
#include "rt/BlurFilter.h"

namespace rt {

Rectangle BlurFilter::filterRect(const Rectangle& source) const {
    Rectangle r = source;
    // Each pass spreads by one radius: blurX 8 at quality 3 inflates by 4 * 3 = 12.
    r.inflate(blurRadius(blurX) * passes(quality), blurRadius(blurY) * passes(quality));
    return r;
}

void BlurFilter::apply(PixelView image) const { image.boxBlur(blurRadius(blurX), blurRadius(blurY), passes(quality)); }

}  // namespace rt
