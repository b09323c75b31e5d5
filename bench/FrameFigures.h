#pragma once
// Figures of a fight's frame times, as the fight probe and the roster benchmark both
// report them: a percentile (p from 0 to 1, to the nearest rank; 0 of none) and the
// frames over a 60 fps frame.
//
//   const double p99 = bench::percentile(times, 0.99);
//   const auto slow = bench::framesOverBudget(times);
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

inline std::ptrdiff_t framesOverBudget(const std::vector<double>& ms) {
    return std::count_if(ms.begin(), ms.end(), [](double t) { return t > 1000.0 / 60; });
}

}  // namespace bench
