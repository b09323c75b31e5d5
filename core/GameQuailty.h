#pragma once
// The rendering quality names that the settings store and the quality presets compare.
#include <string_view>

namespace qarn {

class GameQuailty {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn::GameQuailty";

    static constexpr std::string_view LOW = "low";
    static constexpr std::string_view MEDIUM = "medium";
    static constexpr std::string_view HIGH = "high";
    static constexpr std::string_view HIGHER = "higher";
    static constexpr std::string_view BEST = "best";

    GameQuailty() = delete;
};

}  // namespace qarn
