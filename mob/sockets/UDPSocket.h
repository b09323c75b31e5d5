#pragma once
// The LAN datagrams, through the communication extension (AndroidUDP): each payload goes
// with a one-byte tag (1 text, 2 bytes, 3 AMF3 value), no datagram is longer than
// BUFFER_LENGTH, and each received datagram is decoded into a UDPDataVO for the
// registered handlers, in the order they were added.
//
// Once the session knows its peer, `setPeer` makes the socket drop datagrams from any
// other sender; until then (discovery) every sender is heard. Make it with
// std::make_shared: it hears the extension through a weak link to itself.
//
//   auto udp = std::make_shared<UDPSocket>();
//   udp->listen(17478);
//   udp->addDataHandler(rt::Function::wrap([](std::shared_ptr<UDPDataVO> d) { ... }));
//   udp->send(hostIp, 17477, message);
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mob/sockets/UDPDataVO.h"
#include "rt/ByteArray.h"
#include "rt/Function.h"
#include "rt/Listener.h"
#include "rt/Object.h"

namespace qarn {

class AndroidUDPEvent;

class UDPSocket : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.sockets::UDPSocket")
    static constexpr int BUFFER_LENGTH = 50;
    static constexpr int RECEIVE_TIME_OUT = 10;
    static constexpr const char* OVER_BUFFER = "byteArray.length is over buffer length!";

    static constexpr int TAG_STRING = 1;
    static constexpr int TAG_BYTEARRAY = 2;
    static constexpr int TAG_OBJECT = 3;

    // Called with one std::shared_ptr<UDPDataVO>.
    using DataHandler = std::shared_ptr<rt::Function>;

    ~UDPSocket() override;

    // Sets the extension's receive buffer length and time-out, then listens on `port`;
    // true when the extension listens.
    bool listen(int port);
    void unListen();

    // The first handler subscribes this socket to the extension's datagram notice.
    void addDataHandler(const DataHandler& func);
    void removeDataHandler(const DataHandler& func);

    // ScriptError OVER_BUFFER when the datagram would be longer than BUFFER_LENGTH.
    void send(const std::string& ip, int port, const rt::Value& msg);
    void sendBroadcast(int port, const rt::Value& msg);

    // Hear only `ip` (and only its `port`, unless 0) from now on.
    void setPeer(std::string ip, int port = 0);
    void clearPeer();

    // The tagged datagram for a text, a byte array (all of it) or any other value.
    static rt::ByteArrayPtr createDatagram(const rt::Value& msg);
    // The record of a received datagram; none when a tag-3 payload does not decode.
    static std::shared_ptr<UDPDataVO> readDatagram(const std::string& ip, int port, const rt::ByteArray& datagram);

private:
    void receive(const AndroidUDPEvent& e);

    std::vector<DataHandler> handlers_;
    rt::Listener onReceive_;
    std::optional<std::string> peerIp_;
    int peerPort_ = 0;
};

}  // namespace qarn
