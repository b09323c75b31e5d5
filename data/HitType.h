#pragma once
// The hit kinds an attack definition carries. A hit type is a plain integer: movies also
// use values that name no kind (0, 12), which are simply not heavy.
#include <string_view>

namespace qarn {

class HitType {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.data::HitType";

    static constexpr int KAN = 1;
    static constexpr int DA = 2;
    static constexpr int DA_HEAVY = 3;
    static constexpr int MAGIC = 4;
    static constexpr int MAGIC_HEAVY = 5;
    static constexpr int KAN_HEAVY = 6;
    static constexpr int FIRE = 7;
    static constexpr int ICE = 8;
    static constexpr int ELECTRIC = 9;
    static constexpr int STONE = 10;
    static constexpr int CATCH = 11;

    static bool isHeavy(int v);

    HitType() = delete;
};

}  // namespace qarn
