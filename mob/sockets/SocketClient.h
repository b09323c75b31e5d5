#pragma once
// The guest's end of the LAN connection: one connection attempt to the host, its packets
// reassembled and raised as SocketEvent. Not reused: make a new one for each join, with
// std::make_shared (an instance that no shared_ptr owns must not be connected).
//
// A stream that carries a length field no sender writes is closed and reported as CLOSE.
// Packets come at most PacketPump::MAX_PACKETS_PER_FRAME a frame and
// PacketBudget::BYTES_PER_FRAME bytes (the last one past them), the rest on later frames.
//
//   auto client = std::make_shared<SocketClient>();
//   client->addEventListener(SocketEvent::CLIENT_CONNECT, [&] { client->sendJSON(join); });
//   client->connect(hostIp, 17511);
#include <string>

#include "mob/sockets/PacketPump.h"
#include "rt/EventDispatcher.h"
#include "rt/Listener.h"
#include "rt/Socket.h"

namespace qarn {

class SocketClient : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.game.qarn.mob.sockets::SocketClient")

    SocketClient();
    ~SocketClient() override;

    bool isConnected() const { return isConnected_; }
    // Starts connecting to an address text.
    void connect(const std::string& host, int port);
    // Closes the connection; nothing more is raised for it.
    void close();
    // Frames the value as SocketServer::send does and writes it, only while connected;
    // write errors are swallowed.
    void send(const rt::Value& msg);
    // The JSON text of `msg`, sent as a string value.
    void sendJSON(const rt::Value& msg);

private:
    bool deliver(const rt::ByteArrayPtr& body);
    void ended(const char* type, std::string error = "");

    rt::SocketPtr socket_;
    // Made on `connect`, when this client's owner is known.
    std::shared_ptr<PacketPump> pump_;
    bool isConnected_ = false;
    // Closed by this side: the connection raises nothing more.
    bool closed_ = false;
};

}  // namespace qarn
