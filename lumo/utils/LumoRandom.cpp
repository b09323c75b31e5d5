/*
 * Draws items by weight, numbers from a range and integers in mixed order, using rt::random. Both
 * weighted draws sort the caller's own list in place, then walk it from the smallest weight up.
 */
#include "lumo/utils/LumoRandom.h"

#include <algorithm>

#include "lumo/utils/LumoUtils.h"
#include "rt/ScriptError.h"

namespace lumo {

namespace {

double attributeOf(const rt::Value& item, std::string_view name) {
    auto o = item.toObject();
    // An item that is no object weighs 0.
    return o ? LumoUtils::getByName(*o, name).toNumber() : 0;
}

void sortByAttribute(std::vector<rt::Value>& array, std::string_view name) {
    std::stable_sort(array.begin(), array.end(), [&](const rt::Value& a, const rt::Value& b) {
        return attributeOf(a, name) < attributeOf(b, name);
    });
}

}  // namespace

rt::Value LumoRandom::getRandomByRate(std::vector<rt::Value>& array, std::string_view attributeName) {
    sortByAttribute(array, attributeName);
    double total = 0;
    for (auto& item : array) total += attributeOf(item, attributeName);
    double r = rt::random() * total;
    if (r > total - 1) r = total - 1;
    double start = 0;
    for (auto& item : array) {
        double rate = attributeOf(item, attributeName);
        // Each item owns a stretch as long as its weight: weights 1, 2 and 5 own 0 to 1, 1 to 3
        // and 3 to 8, so r = 2.4 picks the second. Weight 0 is never picked.
        if (r >= start && r < start + rate) return item;
        start += rate;
    }
    // An empty list and weights that are all 0 end here.
    throw rt::ScriptError("无法按机率选择，请检查数据");
}

rt::Value LumoRandom::getRandomByRateLite(std::vector<rt::Value>& array, std::string_view attributeName,
                                          double randMx) {
    sortByAttribute(array, attributeName);
    double r = rt::random() * randMx;
    for (auto& item : array) {
        double rate = attributeOf(item, attributeName);
        // With 0.2, 0.5 and 1, r = 0.3 passes over 0.2 and settles on 0.5.
        if (rate < r) continue;
        std::vector<rt::Value> same;
        for (auto& other : array)
            if (attributeOf(other, attributeName) == rate) same.push_back(other);
        return *getRandomInArray(same);
    }
    return rt::Value();
}

double LumoRandom::between(double a, double b) {
    double lo = std::min(a, b);
    double hi = std::max(a, b);
    return std::clamp(lo + (hi - lo) * rt::random(), lo, hi);
}

std::vector<int> LumoRandom::getRandomInts(int from, int to) {
    std::vector<int> out;
    // Gives an empty list when `from` is not below `to`.
    for (int i = from; i < to; ++i) out.push_back(i);
    arraySortRandom(out);
    return out;
}

unsigned LumoRandom::getRandomColor(unsigned from, unsigned to) {
    // The difference is taken in double, so a `to` below `from` gives a negative span and does not
    // wrap around.
    return static_cast<unsigned>(from + (static_cast<double>(to) - from) * rt::random());
}

}  // namespace lumo
