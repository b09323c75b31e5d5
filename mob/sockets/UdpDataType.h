#pragma once
// The kind of a received datagram's payload (UDPDataVO::dataType; 0 for an unknown tag).
// Note the crosswise wire tags: text goes as tag 1 and is STRING, bytes go as tag 2 and
// are BYTEARRAY.
#include <string_view>

namespace qarn {

class UdpDataType {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.sockets::UdpDataType";

    static constexpr int BYTEARRAY = 1;
    static constexpr int STRING = 2;
    static constexpr int OBJECT = 3;

    UdpDataType() = delete;
};

}  // namespace qarn
