#pragma once
// The keys one LAN player holds, as the engine reads them from the LAN input device.
#include <string_view>

namespace qarn {

struct SocketInputData {
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.input::SocketInputData";

    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool attack = false;
    bool jump = false;
    bool dash = false;
    bool skill = false;
    bool superSkill = false;
    bool special = false;
    bool select = false;
    bool back = false;

    void clear();
};

}  // namespace qarn
