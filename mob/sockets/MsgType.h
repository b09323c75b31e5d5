#pragma once
// The type byte that leads every LAN datagram payload (discovery and lock-step), and the
// `type` texts of the JSON messages on the match connection.
#include <string_view>

namespace qarn {

class MsgType {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.sockets::MsgType";

    static constexpr int INPUT_SEND = 8;
    static constexpr int INPUT_UPDATE = 9;
    static constexpr int INPUT_SYNC = 10;
    static constexpr int FIND_HOST = 20;
    static constexpr int FIND_HOST_BACK = 21;

    static constexpr const char* JOIN = "JOIN";
    static constexpr const char* JOIN_BACK = "JOIN_BACK";
    static constexpr const char* START_GAME = "START_GAME";
    static constexpr const char* JOIN_IN = "JOIN_IN";
    static constexpr const char* KICK_OUT = "KICK_OUT";
    static constexpr const char* CHART = "CHART";

    // The leading texts of the array messages.
    static constexpr const char* SYNC = "SYNC";
    static constexpr const char* SELECT = "SELECT";

    MsgType() = delete;
};

}  // namespace qarn
