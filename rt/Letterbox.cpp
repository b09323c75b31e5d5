/*
 * Centres a picture in an output area at its largest undistorted scale, and maps output points
 * back.
 */
#include "rt/Letterbox.h"

#include <algorithm>

namespace rt {

Letterbox Letterbox::fit(int contentWidth, int contentHeight, int outputWidth, int outputHeight) {
    Letterbox box;
    // With an empty size the defaults stay; scale is 1, so toContent still has a nonzero divisor.
    if (contentWidth <= 0 || contentHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
    box.scale = std::min(double(outputWidth) / contentWidth, double(outputHeight) / contentHeight);
    box.width = contentWidth * box.scale;
    box.height = contentHeight * box.scale;
    box.x = (outputWidth - box.width) / 2;
    box.y = (outputHeight - box.height) / 2;
    return box;
}

Point Letterbox::toContent(double outputX, double outputY) const {
    return {(outputX - x) / scale, (outputY - y) / scale};
}

}  // namespace rt
