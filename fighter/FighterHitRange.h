#pragma once
// The names of the range boxes a fighter movie draws inside the "AImain" child of its
// character clip, for the computer opponent.
#include <string>
#include <string_view>
#include <vector>

namespace qarn {

class FighterHitRange {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.fighter::FighterHitRange";

    static constexpr std::string_view JUMP_ATTACK = "tkanmian";
    static constexpr std::string_view JUMP_SKILL = "tzmian";
    static constexpr std::string_view ATTACK = "kanmian";
    static constexpr std::string_view SKILL1 = "kj1mian";
    static constexpr std::string_view SKILL2 = "kj2mian";
    static constexpr std::string_view ZHAO1 = "zh1mian";
    static constexpr std::string_view ZHAO2 = "zh2mian";
    static constexpr std::string_view ZHAO3 = "zh3mian";
    static constexpr std::string_view BISHA = "bsmian";
    static constexpr std::string_view BISHA_AIR = "kbsmian";
    static constexpr std::string_view BISHA_UP = "sbsmian";
    static constexpr std::string_view BISHA_SUPER = "cbsmian";

    // A new list of the twelve names in the order above.
    static std::vector<std::string> getALL();

    FighterHitRange() = delete;
};

}  // namespace qarn
