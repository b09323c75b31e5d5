#pragma once
// One received datagram: its sender and its payload, read through the getter of its kind
// (the others give null).
#include <optional>
#include <string>

#include "rt/ByteArray.h"
#include "rt/Object.h"
#include "rt/Value.h"

namespace qarn {

class UDPDataVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.sockets::UDPDataVO")

    UDPDataVO(std::string ip, int port) : fromIP(std::move(ip)), fromPort(port) {}

    std::string fromIP;
    int fromPort;
    // UdpDataType, or 0.
    int dataType = 0;

    void setData(rt::Value v) { data_ = std::move(v); }
    // BYTEARRAY: the payload, always the same array, its read position put back to 0.
    rt::ByteArrayPtr getDataByteArray() const;
    // STRING: the text.
    std::optional<std::string> getDataString() const;
    // OBJECT: the decoded value; null otherwise.
    rt::Value getDataObject() const;

private:
    rt::Value data_;
};

}  // namespace qarn
