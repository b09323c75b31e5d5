#pragma once
// The three input types. A team's name is the same text as its input type, so a movie
// reads its own side's keys with its team's name.
#include <array>

#include "rt/Object.h"

namespace qarn {

class GameInputType : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.input::GameInputType")
    static constexpr const char* MENU = "MENU";
    static constexpr const char* P1 = "P1";
    static constexpr const char* P2 = "P2";
    // In the order the platform layer is asked for devices.
    static constexpr std::array<const char*, 3> ALL = {MENU, P1, P2};
};

}  // namespace qarn
