/*
 * Runs a 20-value colour matrix over an image and digests the values into a signature.
 */
#include "rt/ColorMatrixFilter.h"

#include <algorithm>

namespace rt {

ColorMatrixFilter::ColorMatrixFilter() : matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0} {}

ColorMatrixFilter::ColorMatrixFilter(std::span<const double> values) : ColorMatrixFilter() {
    // The delegated constructor has already set the identity, so five values replace only the red
    // row.
    std::copy_n(values.begin(), std::min<size_t>(values.size(), matrix.size()), matrix.begin());
}

void ColorMatrixFilter::apply(PixelView image) const {
    double m[20];
    std::copy(matrix.begin(), matrix.end(), m);
    image.colorMatrix(m);
}

uint64_t ColorMatrixFilter::signature() const {
    uint64_t h = hash({3});
    // Multiplying after each value makes their order count.
    for (double v : matrix) h = (h ^ hash({v})) * 1099511628211ull;
    return h;
}

}  // namespace rt
