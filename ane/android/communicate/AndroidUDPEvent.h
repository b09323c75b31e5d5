#pragma once
// One datagram the communication extension received: its sender and its bytes (read
// position at the start), sent on AndroidUDP::getInstace().
#include <memory>
#include <string>

#include "rt/ByteArray.h"
#include "rt/Event.h"

namespace qarn {

class AndroidUDPEvent : public rt::Event {
public:
    RT_CLASS("net.korrin.ane.android.communicate::AndroidUDPEvent")
    static constexpr const char* RECEIVE = "AndroiUDPEvent.RECEIVE";

    AndroidUDPEvent(std::string type, std::string fromIp, int fromPort, rt::ByteArrayPtr bytes)
        : Event(std::move(type)), ip(std::move(fromIp)), port(fromPort), data(std::move(bytes)) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<AndroidUDPEvent>(type(), ip, port, data); }

    std::string ip;
    int port;
    rt::ByteArrayPtr data;
};

}  // namespace qarn
