/*
 * Frames a body for the stream; raw bytes and encoded values both end in addByteArrayHead(), where
 * the size limit is enforced.
 */
#include "mob/sockets/PacketUtils.h"

#include <memory>

#include "rt/Amf3.h"
#include "rt/ScriptError.h"

namespace qarn {

rt::ByteArrayPtr PacketUtils::createByteArrayWithHead(const rt::Value& data) {
    rt::ByteArray body;
    rt::Amf3::write(body, data);
    return addByteArrayHead(body);
}

rt::ByteArrayPtr PacketUtils::addByteArrayHead(const rt::ByteArray& byte) {
    // A length of 32768 would go out as 80 00 and read back as -32768, which breaks the receiving
    // PacketBuffer.
    if (byte.length() > MAX_BODY_LENGTH) throw rt::ScriptError(OVER_LENGTH);
    auto packet = std::make_shared<rt::ByteArray>();
    packet->writeShort(static_cast<int32_t>(byte.length()));
    packet->writeBytes(byte);
    packet->setPosition(0);
    return packet;
}

rt::ByteArrayPtr PacketUtils::createPacket(const rt::Value& data) {
    if (auto raw = data.as<rt::ByteArray>()) return addByteArrayHead(*raw);
    return createByteArrayWithHead(data);
}

}  // namespace qarn
