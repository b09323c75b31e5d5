/*
 * Shared arithmetic for the filters: it bounds a blur's radius and pass count, and folds
 * parameters into one value for caches.
 */
#include "rt/BitmapFilter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt {

int BitmapFilter::blurRadius(double amount) {
    // Written as a negated test so that NaN also gives 0.
    if (!(amount > 0)) return 0;
    // 5 gives 2; 300 is capped and gives 127.
    return static_cast<int>(std::min(amount, 255.0) / 2);
}

int BitmapFilter::passes(int quality) { return std::clamp(quality, 0, 15); }

uint64_t BitmapFilter::hash(std::initializer_list<double> values) {
    uint64_t h = 1469598103934665603ull;
    for (double v : values) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}

}  // namespace rt
