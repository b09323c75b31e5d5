#pragma once
// A percentile of frame times (p from 0 to 1, to the nearest rank), 0 of none: the fight
// probe and the roster benchmark report their figures the same way.
//
//   const double p99 = bench::percentile(times, 0.99);
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    const auto k = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

}  // namespace bench
