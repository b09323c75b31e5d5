#include "lumo/utils/LumoRandom.h"

#include <algorithm>

namespace lumo {

double LumoRandom::between(double a, double b) {
    double lo = std::min(a, b);
    double hi = std::max(a, b);
    return std::clamp(lo + (hi - lo) * rt::random(), lo, hi);
}

std::vector<int> LumoRandom::getRandomInts(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    arraySortRandom(out);
    return out;
}

unsigned LumoRandom::getRandomColor(unsigned from, unsigned to) {
    return static_cast<unsigned>(from + (static_cast<double>(to) - from) * rt::random());
}

}  // namespace lumo
