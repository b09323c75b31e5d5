#pragma once
// The guard kinds of a fighter (`FighterMain::defenseType`), which pick the guard spark:
// a sword guard shows the spark of the hit's own type, a hand guard shows the spark of
// blows for cuts. `SWOARD` is spelled so.
#include <string_view>

namespace qarn {

class FighterDefenseType {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.fighter::FighterDefenseType";

    static constexpr int SWOARD = 0;
    static constexpr int HAND = 1;

    FighterDefenseType() = delete;
};

}  // namespace qarn
