/*
 * Builds the list of bindable keys once, on the first call, and answers code lookups by scanning
 * it in order.
 */
#include "lumo/input/LumoKeyCode.h"

namespace lumo {

const std::vector<LumoKeyVO>& LumoKeyCode::list() {
    static const std::vector<LumoKeyVO> keys = [] {
        std::vector<LumoKeyVO> k;
        for (int d = 0; d <= 9; ++d) k.push_back({std::to_string(d), 48 + d});
        for (int d = 0; d <= 9; ++d) k.push_back({"Num" + std::to_string(d), 96 + d});
        // A capital letter's character value is also its key code: 'O' is 79.
        for (char c = 'A'; c <= 'Z'; ++c) k.push_back({std::string(1, c), c});
        for (auto* key : {&UP, &DOWN, &LEFT, &RIGHT, &Delete, &End, &PageDown, &PageUp, &Insert, &Home})
            k.push_back(*key);
        return k;
    }();
    return keys;
}

// The space key's code, 32, gives none because the list leaves it out.
std::optional<std::string> LumoKeyCode::code2name(int code) {
    for (auto& k : list())
        if (k.code == code) return k.name;
    return std::nullopt;
}

}  // namespace lumo
