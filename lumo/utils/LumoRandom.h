#pragma once
// Random choices over lists, drawn from the platform's uniform random numbers.
//
//   auto quote = lumo::LumoRandom::getRandomInArray(says);   // none for an empty list
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "rt/Object.h"
#include "rt/Random.h"

namespace lumo {

class LumoRandom : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.utils::LumoRandom")

    // The item at truncation(random × length), taken out of the list when deleteSelect.
    template <class T>
    static std::optional<T> getRandomInArray(std::vector<T>& array, bool deleteSelect = false) {
        if (array.empty()) return std::nullopt;
        auto index = static_cast<size_t>(rt::random() * static_cast<double>(array.size()));
        index = std::min(index, array.size() - 1);
        T item = array[index];
        if (deleteSelect) array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
    template <class T>
    static std::optional<T> getRandomInArray(const std::vector<T>& array) {
        auto copy = array;
        return getRandomInArray(copy, false);
    }

    // Reorders the list by a sort whose every comparison is a coin flip (so the orders
    // are not equally likely). A merge sort is used because it stays well-defined with
    // such inconsistent answers.
    template <class T>
    static void arraySortRandom(std::vector<T>& array) {
        if (array.size() < 2) return;
        auto mid = array.begin() + static_cast<std::ptrdiff_t>(array.size() / 2);
        std::vector<T> left(array.begin(), mid);
        std::vector<T> right(mid, array.end());
        arraySortRandom(left);
        arraySortRandom(right);
        size_t i = 0, j = 0, k = 0;
        while (i < left.size() && j < right.size()) array[k++] = rt::random() < 0.5 ? left[i++] : right[j++];
        while (i < left.size()) array[k++] = left[i++];
        while (j < right.size()) array[k++] = right[j++];
    }

    // `amount` picks from a copy of the list; without repeat each pick leaves the copy and
    // picks beyond its length give none.
    template <class T>
    static std::vector<std::optional<T>> getRandomSomeInArray(const std::vector<T>& array, int amount, bool repeat = false) {
        auto copy = array;
        std::vector<std::optional<T>> out;
        for (int i = 0; i < amount; ++i) out.push_back(getRandomInArray(copy, !repeat));
        return out;
    }
    template <class T>
    static std::optional<T> getRandomOne(const std::vector<T>& choices) {
        return getRandomInArray(choices);
    }
    // Sorts the items (objects) by the attribute ascending and draws one with a chance
    // proportional to it; raises "无法按机率选择，请检查数据" when none can be drawn.
    static rt::Value getRandomByRate(std::vector<rt::Value>& array, std::string_view attributeName);
    // Sorts likewise, draws r = random × randMx and answers one of the items sharing the
    // first attribute value at least r; none when no item qualifies.
    static rt::Value getRandomByRateLite(std::vector<rt::Value>& array, std::string_view attributeName,
                                         double randMx = 1);
    // A uniform real between the smaller and the larger bound.
    static double between(double a, double b);
    // from .. to − 1 in the order of arraySortRandom.
    static std::vector<int> getRandomInts(int from, int to);
    static unsigned getRandomColor(unsigned from = 0, unsigned to = 16777215);
};

}  // namespace lumo
