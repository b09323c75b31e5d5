#pragma once
// The stream packets of the LAN connection: a 2-byte big-endian body length, then the
// body. A value packet's body is the value's AMF3 encoding; a byte array sent as it is
// makes a raw packet. The receiver reads the length as a signed 16-bit number, so a body
// longer than MAX_BODY_LENGTH is refused here rather than sent unreadable.
//
//   auto packet = PacketUtils::createPacket(rt::Json::stringify(msg));   // value packet
//   socket->writeBytes(packet->bytes());
#include <cstddef>
#include <string_view>

#include "rt/ByteArray.h"
#include "rt/Value.h"

namespace qarn {

class PacketUtils {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.mob.sockets::PacketUtils";
    static constexpr size_t HEAD_LENGTH = 2;
    static constexpr size_t MAX_BODY_LENGTH = 32767;
    static constexpr const char* OVER_LENGTH = "packet body is over 32767 bytes!";

    // The value's AMF3 encoding behind its length; read position 0. ScriptError
    // OVER_LENGTH for a body too long.
    static rt::ByteArrayPtr createByteArrayWithHead(const rt::Value& data);
    // All of `byte`'s bytes (whatever its position) behind their length; read position 0.
    // ScriptError OVER_LENGTH for a body too long.
    static rt::ByteArrayPtr addByteArrayHead(const rt::ByteArray& byte);
    // A raw packet for a byte array, a value packet for anything else.
    static rt::ByteArrayPtr createPacket(const rt::Value& data);

    PacketUtils() = delete;
};

}  // namespace qarn
