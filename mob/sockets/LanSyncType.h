#pragma once
// The codes carried as the second element of the host's ["SYNC", code, ...] arrays.
#include <string_view>

namespace qarn {

class LanSyncType {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.sockets::LanSyncType";

    static constexpr int GAME_START = 3;
    static constexpr int GAME_FINISH = 4;
    // Defined for the protocol; no side sends it.
    static constexpr int ROUND_START = 6;
    // ["SYNC", 7, round, timer over, draw, P1 HP, P2 HP].
    static constexpr int ROUND_FINISH = 7;

    LanSyncType() = delete;
};

}  // namespace qarn
